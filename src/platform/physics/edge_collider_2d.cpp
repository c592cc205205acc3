/*
 * Builds an open line from a list of points, one segment between neighbours, and rebuilds it
 * whenever the points or the radius are set.
 */
#include "platform/physics/edge_collider_2d.h"

#include "platform/physics/fixture_builder.h"

namespace rb {

void EdgeCollider2D::Describe(TypeBuilder<EdgeCollider2D>& t) {
  t.Inherit<Collider2D>().Field("points", &EdgeCollider2D::_points).Field("edgeRadius", &EdgeCollider2D::_edgeRadius);
}

void EdgeCollider2D::SetPoints(std::vector<Vec2> points) {
  _points = std::move(points);
  Rebuild();
}

void EdgeCollider2D::SetEdgeRadius(float radius) {
  _edgeRadius = radius;
  Rebuild();
}

// Separate two-sided segments: Box2D's chain shape collides from one side only.
void EdgeCollider2D::BuildShapes(FixtureBuilder& builder) const {
  if (_points.size() < 2) {
    builder.Report("an edge needs at least two points");
    return;
  }
  // Four points give three segments; the last point is not joined back to the first. The offset
  // shifts both ends.
  for (std::size_t i = 0; i + 1 < _points.size(); ++i)
    builder.AddEdge(_points[i] + offset(), _points[i + 1] + offset(), _edgeRadius);
}

}  // namespace rb
