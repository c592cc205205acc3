#pragma once

#include <vector>

#include "platform/physics/collider_2d.h"

namespace rb {

// An open chain of line segments through the points, solid from both sides.
class EdgeCollider2D : public Collider2D {
 public:
  static void Describe(TypeBuilder<EdgeCollider2D>& t);

  const std::vector<Vec2>& points() const { return _points; }  // local, before the offset
  void SetPoints(std::vector<Vec2> points);
  float edgeRadius() const { return _edgeRadius; }
  void SetEdgeRadius(float radius);

 protected:
  void BuildShapes(FixtureBuilder& builder) const override;

 private:
  std::vector<Vec2> _points{{-0.5f, 0}, {0.5f, 0}};
  float _edgeRadius = 0;
};

}  // namespace rb
