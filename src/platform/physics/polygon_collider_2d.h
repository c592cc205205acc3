#pragma once

#include <string>
#include <vector>

#include "platform/physics/collider_2d.h"

namespace rb {

// A simple polygon (convex or concave, either winding), as terrain uses. Concave
// outlines are split into convex pieces of at most 8 vertices once per change of points.
class PolygonCollider2D : public Collider2D {
 public:
  static void Describe(TypeBuilder<PolygonCollider2D>& t);

  const std::vector<Vec2>& points() const { return _points; }  // local, before the offset
  void SetPoints(std::vector<Vec2> points);
  // The convex pieces the outline was split into (local, offset applied).
  const std::vector<std::vector<Vec2>>& pieces() const;

 protected:
  void BuildShapes(FixtureBuilder& builder) const override;

 private:
  std::vector<Vec2> _points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
  mutable std::vector<std::vector<Vec2>> _pieces;
  mutable std::vector<Vec2> _piecesFor;
  mutable Vec2 _piecesOffset;
  mutable std::string _piecesError;
};

}  // namespace rb
