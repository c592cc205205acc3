/*
 * Turns a polygon outline into convex pieces for the fixture builder, caching the split so that a
 * rebuild with equal points and offset reuses it.
 */
#include "platform/physics/polygon_collider_2d.h"

#include "platform/physics/fixture_builder.h"
#include "platform/physics/polygon_decomposition.h"

namespace rb {

namespace {
constexpr int kMaxPieceVertices = 8;  // Box2D's polygon limit
}

void PolygonCollider2D::Describe(TypeBuilder<PolygonCollider2D>& t) {
  t.Inherit<Collider2D>().Field("points", &PolygonCollider2D::_points);
}

void PolygonCollider2D::SetPoints(std::vector<Vec2> points) {
  _points = std::move(points);
  Rebuild();
}

// Also splits when there are neither pieces nor an error, as before the first call. A failed split
// keeps its error, so equal input is not tried again.
const std::vector<std::vector<Vec2>>& PolygonCollider2D::pieces() const {
  // Decomposing terrain is the costly part; redo it only when the outline changes.
  if (_piecesFor != _points || _piecesOffset != offset() || (_pieces.empty() && _piecesError.empty())) {
    _piecesFor = _points;
    _piecesOffset = offset();
    _piecesError.clear();
    std::vector<Vec2> moved = _points;
    // The offset is baked into the pieces, hence its place in the cache test.
    for (Vec2& p : moved) p += offset();
    _pieces = DecomposeConvex(moved, kMaxPieceVertices, &_piecesError);
  }
  return _pieces;
}

void PolygonCollider2D::BuildShapes(FixtureBuilder& builder) const {
  const auto& list = pieces();
  if (list.empty()) {
    builder.Report(_piecesError.empty() ? "polygon has no usable shape" : _piecesError);
    return;
  }
  for (const auto& piece : list) builder.AddConvex(piece);
}

}  // namespace rb
