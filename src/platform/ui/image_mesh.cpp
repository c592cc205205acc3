/*
 * Turns an image description into a triangle fan with colours and texture coordinates.
 * BuildImageMesh first gets the full outline of the shape, then cuts it down to the filled part,
 * and Emit makes the triangles. The cuts rely on the outline being convex, and Emit relies on the
 * first point seeing the whole polygon. Nothing is kept between calls.
 */
#include "platform/ui/image_mesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/render/shape_tessellator.h"

namespace rb {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// One step is 7.5 degrees; at a radius of 100 the straight edges stay within about 0.2 of the true
// circle.
constexpr int kCircleSegments = 48;

// The shape's edge, counter-clockwise. Every shape is convex.
std::vector<Vec2> Outline(const ImageGeometry& g) {
  const Rect& r = g.rect;
  std::vector<Vec2> points;
  switch (g.shape) {
    case ImageShape::Rect:
      points = {r.min, {r.max.x, r.min.y}, r.max, {r.min.x, r.max.y}};
      break;
    case ImageShape::Circle: {
      // Each axis has its own half size, so a rect that is not square gives an ellipse.
      Vec2 c = r.center(), half = r.size() * 0.5f;
      for (int i = 0; i < kCircleSegments; ++i) {
        float a = 2 * kPi * static_cast<float>(i) / kCircleSegments;
        points.push_back({c.x + half.x * std::cos(a), c.y + half.y * std::sin(a)});
      }
      break;
    }
    case ImageShape::RoundedRect: {
      Shape s;
      s.type = ShapeType::RoundedBox;
      s.offset = r.center();
      s.size = r.size();
      s.cornerRadius = std::max(0.f, g.cornerRadius);
      points = ShapeTessellator::Outline(s);
      // The tessellator's winding is checked by its signed area, so this shape matches the
      // direction of the other two.
      if (ShapeTessellator::SignedArea2(points) < 0) std::reverse(points.begin(), points.end());
      break;
    }
  }
  return points;
}

// Keeps the part of a convex polygon where dot(p, axis) <= limit.
std::vector<Vec2> ClipBelow(const std::vector<Vec2>& poly, Vec2 axis, float limit) {
  std::vector<Vec2> out;
  for (std::size_t i = 0; i < poly.size(); ++i) {
    Vec2 a = poly[i], b = poly[(i + 1) % poly.size()];
    // Signed distances from the cut line. With limit 25, the edge from (0,0) to (100,0) has -25
    // and 75, so it is cut at 0.25 of its length, at (25,0).
    float da = Vec2::Dot(a, axis) - limit, db = Vec2::Dot(b, axis) - limit;
    if (da <= 0) out.push_back(a);
    // Strict signs keep a vertex lying exactly on the line from being added twice, and keep da -
    // db from being zero.
    if ((da < 0 && db > 0) || (da > 0 && db < 0)) out.push_back(Vec2::Lerp(a, b, da / (da - db)));
  }
  return out;
}

// Where a ray from inside a convex polygon leaves it.
Vec2 RayExit(const std::vector<Vec2>& poly, Vec2 origin, Vec2 dir) {
  float best = 0;
  for (std::size_t i = 0; i < poly.size(); ++i) {
    Vec2 p = poly[i], e = poly[(i + 1) % poly.size()] - p;
    float denom = dir.x * e.y - dir.y * e.x;
    if (std::fabs(denom) < 1e-9f) continue;
    Vec2 w = p - origin;
    // Solves origin + dir * t = p + e * s with cross products; t is the distance along the ray and
    // s the position along the edge.
    float t = (w.x * e.y - w.y * e.x) / denom;
    float s = (w.x * dir.y - w.y * dir.x) / denom;
    // The small tolerance on s lets a ray through a corner hit at least one of its two edges
    // despite rounding. A best of 0 means no hit yet.
    if (t > 0 && s >= -1e-5f && s <= 1 + 1e-5f && (best == 0 || t < best)) best = t;
  }
  return origin + dir * best;
}

// The pie slice of the polygon swept from the top, as a fan around the centre.
std::vector<Vec2> RadialSlice(const std::vector<Vec2>& poly, Vec2 c, float amount, bool clockwise) {
  float sweep = 2 * kPi * amount;
  float sign = clockwise ? -1.f : 1.f;
  auto dirAt = [&](float d) {
    float a = kPi / 2 + sign * d;
    return Vec2{std::cos(a), std::sin(a)};
  };
  std::vector<std::pair<float, Vec2>> inside;
  for (Vec2 p : poly) {
    Vec2 v = p - c;
    // Angle from the top in the sweep direction, wrapped to 0..2 pi. Clockwise, the top right
    // corner of a square is at pi/4 and the top left one at 7 pi/4, so a quarter fill keeps just
    // the first.
    float d = sign * (std::atan2(v.y, v.x) - kPi / 2);
    d = std::fmod(d, 2 * kPi);
    if (d < 0) d += 2 * kPi;
    // Vertices exactly on the two border rays are left out, because RayExit adds those points.
    if (d > 0 && d < sweep) inside.push_back({d, p});
  }
  // The outline can start anywhere and run against the sweep, so the corners are put in sweep
  // order.
  std::sort(inside.begin(), inside.end(), [](auto& x, auto& y) { return x.first < y.first; });
  // Past half a turn the slice is no longer convex, but a fan from the centre still covers it
  // without overlap.
  std::vector<Vec2> fan{c, RayExit(poly, c, dirAt(0))};
  for (auto& [d, p] : inside) fan.push_back(p);
  fan.push_back(RayExit(poly, c, dirAt(sweep)));
  return fan;
}

void Emit(const std::vector<Vec2>& points, const ImageGeometry& g, Mesh& mesh) {
  Vec2 size = g.rect.size();
  for (Vec2 p : points)
    mesh.vertices.push_back({p, g.color, {(p.x - g.rect.min.x) / size.x, 1 - (p.y - g.rect.min.y) / size.y}});
  // Four points give the triangles 0,1,2 and 0,2,3. The indices start at 0, so the mesh must be
  // empty on entry.
  for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i) {
    mesh.indices.push_back(0);
    mesh.indices.push_back(i);
    mesh.indices.push_back(i + 1);
  }
}

}  // namespace

Mesh BuildImageMesh(const ImageGeometry& g) {
  Mesh mesh;
  Vec2 size = g.rect.size();
  // Written as a negated test so NaN sizes are refused too; Emit divides by both.
  if (!(size.x > 0) || !(size.y > 0)) return mesh;
  float amount = g.type == ImageType::Filled ? std::clamp(std::isfinite(g.fillAmount) ? g.fillAmount : 0.f, 0.f, 1.f) : 1.f;
  if (amount <= 0) return mesh;
  std::vector<Vec2> poly = Outline(g);
  // A full image skips the cut, since a radial sweep of 1 would start and end on the same ray.
  if (amount < 1) {
    switch (g.fillMethod) {
      case FillMethod::Horizontal:
        poly = ClipBelow(poly, {1, 0}, g.rect.min.x + size.x * amount);
        break;
      case FillMethod::Vertical:
        poly = ClipBelow(poly, {0, 1}, g.rect.min.y + size.y * amount);
        break;
      case FillMethod::Radial360:
        poly = RadialSlice(poly, g.rect.center(), amount, g.clockwise);
        break;
    }
  }
  Emit(poly, g, mesh);
  return mesh;
}

}  // namespace rb
