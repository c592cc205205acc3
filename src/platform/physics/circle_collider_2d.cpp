/*
 * Supplies one circle at the offset to the shared collider build, and remakes it through Rebuild
 * when the radius is set.
 */
#include "platform/physics/circle_collider_2d.h"

#include "platform/physics/fixture_builder.h"

namespace rb {

void CircleCollider2D::Describe(TypeBuilder<CircleCollider2D>& t) {
  t.Inherit<Collider2D>().Field("radius", &CircleCollider2D::_radius);
}

void CircleCollider2D::SetRadius(float radius) {
  _radius = radius;
  Rebuild();
}

void CircleCollider2D::BuildShapes(FixtureBuilder& builder) const { builder.AddCircle(offset(), _radius); }

}  // namespace rb
