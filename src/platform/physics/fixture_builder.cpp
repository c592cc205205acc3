/*
 * Converts collider geometry to Box2D shapes in the body's frame and attaches them as fixtures.
 * Points pass through the collider's transform and then the inverse of the body's pose, while
 * radii take one uniform scale. Polygons are rebuilt as clean convex hulls after that conversion
 * and cut up when they have too many corners. The new fixtures are appended to the collider's own
 * list.
 */
#include "platform/physics/fixture_builder.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/base/log.h"
#include "platform/physics/box2d_bridge.h"
#include "platform/physics/collider_2d.h"
#include "platform/scene/game_object.h"

namespace rb {
namespace {

// Positive when o, a, b turn left, zero when they lie on one line: (0,0), (1,0), (1,1) gives 1.
float Cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Counter-clockwise hull without collinear or near-duplicate points, which
// Box2D's polygon set-up would reject.
std::vector<Vec2> Hull(std::vector<Vec2> pts) {
  std::sort(pts.begin(), pts.end(), [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  std::vector<Vec2> hull(2 * pts.size());
  std::size_t k = 0;
  // Lower half of a monotone chain over the sorted points. A point that makes a right turn or no
  // turn drops the one before it, which also removes collinear points.
  for (std::size_t i = 0; i < pts.size(); ++i) {
    while (k >= 2 && Cross(hull[k - 2], hull[k - 1], pts[i]) <= 0) --k;
    hull[k++] = pts[i];
  }
  // Upper half, walked back from right to left. The bound t keeps the finished lower half from
  // being popped.
  for (std::size_t i = pts.size() - 1, t = k + 1; i > 0; --i) {
    while (k >= t && Cross(hull[k - 2], hull[k - 1], pts[i - 1]) <= 0) --k;
    hull[k++] = pts[i - 1];
  }
  // The walk ends on the point it began with, so the last entry is a duplicate.
  hull.resize(k > 0 ? k - 1 : 0);
  std::vector<Vec2> welded;
  for (Vec2 p : hull)
    if (welded.empty() || Vec2::Distance(welded.back(), p) > b2_linearSlop) welded.push_back(p);
  while (welded.size() > 1 && Vec2::Distance(welded.front(), welded.back()) <= b2_linearSlop) welded.pop_back();
  return welded;
}

// Shoelace formula; positive for counter-clockwise outlines, which is the order Hull returns.
float Area(const std::vector<Vec2>& poly) {
  float a = 0;
  for (std::size_t i = 0; i < poly.size(); ++i) {
    Vec2 p = poly[i], q = poly[(i + 1) % poly.size()];
    a += p.x * q.y - q.x * p.y;
  }
  return a * 0.5f;
}

bool Finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

}  // namespace

FixtureBuilder::FixtureBuilder(Collider2D& collider, PhysicsBody& body) : _collider(collider), _body(body) {
  Vec2 scale = collider.transform().lossyScale();
  // A Box2D circle cannot become an ellipse, so the larger axis wins: scale (-2, 1) doubles the
  // radius.
  _radiusScale = std::max(std::fabs(scale.x), std::fabs(scale.y));
}

Vec2 FixtureBuilder::ToBody(Vec2 local) const {
  // The body frame is its object's world pose (position and rotation, no scale).
  const Transform& frame = *_body.transform;
  Vec2 origin = frame.position().xy();
  float angle = frame.rotationZ() * kDegToRad;
  float c = std::cos(angle), s = std::sin(angle);
  Vec2 d = _collider.transform().TransformPoint(local) - origin;
  // Rotates by minus the body's angle. With the body at (2, 0) turned 90 degrees, world point (2,
  // 3) becomes (3, 0).
  return {c * d.x + s * d.y, -s * d.x + c * d.y};
}

float FixtureBuilder::ScaleRadius(float radius) const { return radius * _radiusScale; }

void FixtureBuilder::Report(const std::string& problem) const {
  std::string type = _collider.typeName().empty() ? "Collider2D" : _collider.typeName();
  Log::Error(type + " on \"" + _collider.gameObject().name + "\": " + problem);
}

namespace {

void Attach(Collider2D& collider, PhysicsBody& body, const b2Shape& shape, std::vector<b2Fixture*>& out) {
  b2FixtureDef def;
  def.shape = &shape;
  def.friction = collider.friction();
  def.restitution = collider.bounciness();
  def.density = collider.density();
  def.isSensor = collider.isTrigger();
  def.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
  // Box2D clones the shape here, so callers may pass one from their stack.
  out.push_back(body.body->CreateFixture(&def));
}

}  // namespace

void FixtureBuilder::AddCircle(Vec2 center, float radius) {
  float r = ScaleRadius(radius);
  Vec2 c = ToBody(center);
  // Written as !(r > 0) so that NaN is refused along with zero and negative radii.
  if (!(r > 0) || !std::isfinite(r) || !Finite(c)) {
    Report("circle radius must be positive, got " + std::to_string(radius));
    return;
  }
  b2CircleShape shape;
  shape.m_p = ToB2(c);
  shape.m_radius = r;
  Attach(_collider, _body, shape, _collider._fixtures);
}

void FixtureBuilder::AddConvex(std::span<const Vec2> points, float radius) {
  std::vector<Vec2> body;
  for (Vec2 p : points) {
    Vec2 q = ToBody(p);
    if (Finite(q)) body.push_back(q);
  }
  // The hull is taken after the transform because a mirroring scale reverses the winding. Dents in
  // the input are filled in.
  std::vector<Vec2> hull = Hull(body);
  if (hull.size() < 3 || Area(hull) < 1e-6f) {
    Report("a polygon piece is too small or flat to collide; skipped");
    return;
  }
  float extra = std::max(ScaleRadius(radius), 0.0f);
  auto add = [&](const std::vector<Vec2>& piece) {
    std::vector<b2Vec2> v;
    for (Vec2 p : piece) v.push_back(ToB2(p));
    b2PolygonShape shape;
    shape.Set(v.data(), static_cast<int32>(v.size()));
    // Added to the thin skin Box2D already gives a polygon, not put in its place.
    shape.m_radius += extra;
    Attach(_collider, _body, shape, _collider._fixtures);
  };
  if (static_cast<int>(hull.size()) <= b2_maxPolygonVertices) {
    add(hull);
    return;
  }
  // Box2D polygons hold 8 vertices; a bigger convex outline becomes a fan of pieces.
  for (std::size_t start = 1; start + 1 < hull.size(); start += b2_maxPolygonVertices - 2) {
    // Each piece starts at corner 0 and shares one more corner with the piece before. Twelve
    // corners give 0, 1 to 7 and then 0, 7 to 11, which meet along the edge from 0 to 7.
    std::vector<Vec2> piece{hull[0]};
    for (std::size_t i = start; i < hull.size() && piece.size() < b2_maxPolygonVertices; ++i) piece.push_back(hull[i]);
    if (piece.size() >= 3 && Area(piece) >= 1e-6f) add(piece);
  }
}

void FixtureBuilder::AddEdge(Vec2 a, Vec2 b, float radius) {
  Vec2 pa = ToBody(a), pb = ToBody(b);
  // Box2D cannot use an edge of almost no length; such an edge is dropped without a log line.
  if (!Finite(pa) || !Finite(pb) || Vec2::Distance(pa, pb) <= b2_linearSlop) return;
  b2EdgeShape shape;
  shape.SetTwoSided(ToB2(pa), ToB2(pb));
  shape.m_radius += std::max(ScaleRadius(radius), 0.0f);
  Attach(_collider, _body, shape, _collider._fixtures);
}

}  // namespace rb
