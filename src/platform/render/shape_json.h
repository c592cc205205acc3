#pragma once

#include "platform/render/shape.h"
#include "platform/scene/field_traits.h"

namespace rb {

// Shapes in JSON, as sprite files ("Sprites/<name>.json": {"shapes": [...]}) and
// a SpriteRenderer's inline `_shapes` list hold them. Lengths are local units, angles degrees.
//
//   {"type": "circle",  "radius": 0.5}
//   {"type": "box",     "size": [2, 1], "cornerRadius": 0.2}
//   {"type": "star",    "points": 5, "radius": 0.5, "innerRatio": 0.45}
//   {"type": "polygon", "points": [[0, 0], [4, 0], [4, 1], [2, 2]]}     concave allowed
//   {"type": "line",    "points": [[0, 0], [1, 1]], "width": 0.1, "color": "#ffffff", "closed": false}
//
// Every type but line also takes "offset": [x, y] (the centre), "rotation",
// "segments" (for curves), "fill" and "outline":
//   "fill": "#ffcc00" | [r, g, b, a] | false (no fill) |
//           {"gradient": ["#top", "#bottom"], "direction": "vertical"}   (or "horizontal": left, right)
//   "outline": {"width": 0.05, "color": "#000000"}                        centred on the edge
// Colours are "#rrggbb", "#rrggbbaa" or [r, g, b(, a)] in 0..1. Unknown keys are errors.
RB_FIELD_TRAITS(Shape, "shape");

}  // namespace rb
