#pragma once

#include <vector>

#include "core/color.h"
#include "core/vec.h"
#include "platform/render/mesh.h"
#include "platform/render/shape.h"

namespace rb {

// Turns vector shapes into triangles in the shapes' own units. Fill comes
// first, outline on top. Degenerate input (too few points, zero sizes) yields
// no triangles rather than failing.
class ShapeTessellator {
 public:
  static void Tessellate(const Shape& shape, Mesh& out);
  static Mesh Tessellate(const std::vector<Shape>& shapes);

  // The closed edge of a shape in local units, offset and rotation applied;
  // lines return their points.
  static std::vector<Vec2> Outline(const Shape& shape);

  // Ear clipping of a simple polygon in either winding; indices into points.
  static std::vector<int> Triangulate(const std::vector<Vec2>& points);
  // A stroke of the given width centred on a polyline, with mitred joins.
  static void Stroke(const std::vector<Vec2>& points, bool closed, float width, Color color, Mesh& out);

  // Twice the signed area: positive for counter-clockwise.
  static float SignedArea2(const std::vector<Vec2>& points);
};

}  // namespace rb
