#pragma once

#include <string>
#include <vector>

#include "core/vec.h"

namespace rb {

// Splits a simple polygon (either winding; the last point must not repeat the
// first) into convex pieces of at most maxVertices, counter-clockwise. Duplicate
// and collinear points are dropped. Returns no pieces and sets error when the
// outline has fewer than three usable points or cannot be triangulated.
std::vector<std::vector<Vec2>> DecomposeConvex(const std::vector<Vec2>& polygon, int maxVertices,
                                               std::string* error = nullptr);

// Twice the signed area; positive for counter-clockwise.
float SignedArea2(const std::vector<Vec2>& polygon);

}  // namespace rb
