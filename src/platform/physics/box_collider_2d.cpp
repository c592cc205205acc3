/*
 * Turns a width and height into four corners around the offset and hands them to the builder as
 * one convex shape, rebuilding whenever a setter changes them.
 */
#include "platform/physics/box_collider_2d.h"

#include <string>

#include "platform/physics/fixture_builder.h"

namespace rb {

void BoxCollider2D::Describe(TypeBuilder<BoxCollider2D>& t) {
  t.Inherit<Collider2D>().Field("size", &BoxCollider2D::_size).Field("edgeRadius", &BoxCollider2D::_edgeRadius);
}

void BoxCollider2D::SetSize(Vec2 size) {
  _size = size;
  Rebuild();
}

void BoxCollider2D::SetEdgeRadius(float radius) {
  _edgeRadius = radius;
  Rebuild();
}

void BoxCollider2D::BuildShapes(FixtureBuilder& builder) const {
  if (!(_size.x > 0) || !(_size.y > 0)) {
    builder.Report("box size must be positive, got [" + std::to_string(_size.x) + ", " + std::to_string(_size.y) + "]");
    return;
  }
  Vec2 h = _size * 0.5f;
  Vec2 o = offset();
  // Counter-clockwise from the lower left: size (2, 1) with offset (0.5, 0) gives (-0.5, -0.5),
  // (1.5, -0.5), (1.5, 0.5), (-0.5, 0.5).
  const Vec2 corners[4] = {o + Vec2{-h.x, -h.y}, o + Vec2{h.x, -h.y}, o + Vec2{h.x, h.y}, o + Vec2{-h.x, h.y}};
  builder.AddConvex(corners, _edgeRadius);
}

}  // namespace rb
