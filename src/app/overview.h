#pragma once

#include <string>

#include "core/vec.h"

namespace rb {

class Engine;
class Scene;

// How many rows a level of `size` world units is cut into so the stacked rows keep
// near the view's `aspect` (width / height): 1 for a level no longer than the view.
int OverviewRows(Vec2 size, float aspect);

// Writes a PNG of the running level framed to its anchors: a long level is cut into
// OverviewRows bands, left to right, stacked top to bottom with a thin gap. Leaves the
// camera on the last band. False, with the reason in error, when there is no level,
// camera or picture to take.
bool SaveLevelOverview(Engine& engine, const std::string& file, std::string& error);

}  // namespace rb
