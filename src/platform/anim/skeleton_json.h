#pragma once

#include "platform/anim/skeleton_data.h"
#include "platform/scene/field_traits.h"

namespace rb {

// Skeleton files ("Skeletons/<name>.json"). Lengths in world units, angles in
// degrees, times in seconds, colours as "#rrggbb(aa)" or [r, g, b(, a)].
//
// {"parts": [ {"name": "body", "parent": "", "x": 0, "y": 0, "rotation": 0, "scale": [1, 1],
//              "color": "#ffffff", "attachment": "round",
//              "attachments": {"round": [<shape>, ...], "flat": [<shape>]}} ],
//  "skins": {"red": {"body": {"color": "#ff0000", "attachment": "flat",
//                             "attachments": {"round": [<shape>]}}}},
//  "animations": {"idle": {"duration": 1,
//     "parts": {"body": [{"time": 0, "x": 0, "y": 0, "rotation": 0, "scale": [1, 1] or 1,
//                         "color": "#ffffff", "attachment": "flat" or null, "curve": "stepped"}]},
//     "events": [{"time": 0.5, "name": "blink", "int": 1, "float": 0.5, "string": "left"}]}}}
//
// Shapes are written as in sprite files. A part names its parent, listed before it.
// A key sets only the channels it names; "curve" ("linear" or "stepped") says how it
// blends into the next key. Unknown keys and names are errors with their JSON path.
// Written as an empty object.
RB_FIELD_TRAITS(SkeletonData, "skeleton");

}  // namespace rb
