/*
 * Turns shapes into vertices and triangle indices. Outline produces a shape's points, already
 * rotated and moved; Tessellate then fills them, with ear clipping for polygons and a fan for the
 * other closed types, and Stroke adds the outline or the line itself. No state is kept between
 * calls. Triangles are appended to the caller's mesh with indices shifted past the vertices
 * already there, so many shapes can share one mesh, in the order given.
 */
#include "platform/render/shape_tessellator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rb {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Twice the signed area of the triangle abc, positive when it runs counter-clockwise with y up:
// (0,0), (1,0), (0,1) gives 1.
float Cross(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// An explicit count is only raised to 3, the fewest that enclose an area. Otherwise it is 48 per
// unit of radius within 16 to 96: radius 0.5 gives 24, radius 0.1 gives 5 and is raised to 16.
int CircleSegments(const Shape& shape, float radius) {
  if (shape.segments > 0) return std::max(shape.segments, 3);
  return std::clamp(static_cast<int>(std::ceil(radius * 48.0f)), 16, 96);
}

Vec2 Rotate(Vec2 p, float degrees) {
  if (degrees == 0) return p;
  float r = degrees * kPi / 180.0f, c = std::cos(r), s = std::sin(r);
  return {p.x * c - p.y * s, p.x * s + p.y * c};
}

// Angles are in radians and both ends are included, giving steps + 1 points. steps must be above
// 0, as it is the divisor.
void AddArc(std::vector<Vec2>& out, Vec2 centre, float radius, float from, float to, int steps) {
  for (int i = 0; i <= steps; ++i) {
    float a = from + (to - from) * static_cast<float>(i) / static_cast<float>(steps);
    out.push_back({centre.x + std::cos(a) * radius, centre.y + std::sin(a) * radius});
  }
}

bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  // Inclusive of edges: a vertex touching the ear's edge still blocks it.
  return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// Drops points within 1e-6 units of the last one kept (the limit is squared), since an edge
// without length has no direction for Stroke. When closed, a last point that meets the first goes
// too.
std::vector<Vec2> WithoutRepeats(const std::vector<Vec2>& points, bool closed) {
  std::vector<Vec2> out;
  for (Vec2 p : points)
    if (out.empty() || (p - out.back()).SqrLength() > 1e-12f) out.push_back(p);
  if (closed && out.size() > 1 && (out.front() - out.back()).SqrLength() <= 1e-12f) out.pop_back();
  return out;
}

// A quarter turn counter-clockwise: (1,0) becomes (0,1), the left side of the direction of travel.
Vec2 Perp(Vec2 d) { return {-d.y, d.x}; }

}  // namespace

// Shoelace sum, with the modulo closing the last point to the first. A counter-clockwise unit
// square gives 2, a clockwise one -2.
float ShapeTessellator::SignedArea2(const std::vector<Vec2>& points) {
  float sum = 0;
  for (std::size_t i = 0, n = points.size(); i < n; ++i) {
    Vec2 a = points[i], b = points[(i + 1) % n];
    sum += a.x * b.y - b.x * a.y;
  }
  return sum;
}

std::vector<Vec2> ShapeTessellator::Outline(const Shape& shape) {
  std::vector<Vec2> out;
  switch (shape.type) {
    case ShapeType::Circle: {
      float r = std::max(shape.radius, 0.0f);
      int n = CircleSegments(shape, r);
      for (int i = 0; i < n; ++i) {
        float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(n);
        out.push_back({std::cos(a) * r, std::sin(a) * r});
      }
      break;
    }
    case ShapeType::RoundedBox: {
      float hx = std::abs(shape.size.x) / 2, hy = std::abs(shape.size.y) / 2;
      float r = std::clamp(shape.cornerRadius, 0.0f, std::min(hx, hy));
      if (r <= 0) {
        out = {{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}};
      } else {
        // Each corner gets a quarter of a full circle's segments. Radius 0.2 with no explicit
        // count gives 16 / 4 = 4 steps, so 5 points a corner.
        int steps = std::max(2, CircleSegments(shape, r) / 4);
        // Corners run counter-clockwise from the lower right. When the radius is half a side,
        // neighbouring arcs share an end point, which Tessellate removes.
        AddArc(out, {hx - r, -hy + r}, r, -kPi / 2, 0, steps);
        AddArc(out, {hx - r, hy - r}, r, 0, kPi / 2, steps);
        AddArc(out, {-hx + r, hy - r}, r, kPi / 2, kPi, steps);
        AddArc(out, {-hx + r, -hy + r}, r, kPi, 1.5f * kPi, steps);
      }
      break;
    }
    case ShapeType::Star: {
      int tips = std::max(shape.points, 2);
      float outer = std::max(shape.radius, 0.0f), inner = outer * std::clamp(shape.innerRatio, 0.0f, 1.0f);
      // Tips and inner corners alternate at equal angles: 5 tips make 10 points, 36 degrees apart.
      for (int i = 0; i < tips * 2; ++i) {
        // The first tip points up.
        float a = kPi / 2 + kPi * static_cast<float>(i) / static_cast<float>(tips);
        float r = i % 2 == 0 ? outer : inner;
        out.push_back({std::cos(a) * r, std::sin(a) * r});
      }
      break;
    }
    case ShapeType::Polygon:
    case ShapeType::Line:
      out = shape.path;
      break;
  }
  // Rotation comes before the move, so generated shapes turn about their centre, while a path
  // turns about its own origin.
  for (Vec2& p : out) p = Rotate(p, shape.rotation) + shape.offset;
  return out;
}

std::vector<int> ShapeTessellator::Triangulate(const std::vector<Vec2>& points) {
  std::vector<int> result;
  const int n = static_cast<int>(points.size());
  if (n < 3) return result;
  std::vector<int> ring(n);
  for (int i = 0; i < n; ++i) ring[i] = i;
  // isEar takes a positive Cross for a convex corner, so the ring must run counter-clockwise. Only
  // the indices are reversed; the result still refers to points as passed in.
  if (SignedArea2(points) < 0) std::reverse(ring.begin(), ring.end());

  // A corner is an ear when it is convex and no other point still in the ring lies in its
  // triangle.
  auto isEar = [&](std::size_t i) {
    std::size_t m = ring.size();
    int ia = ring[(i + m - 1) % m], ib = ring[i], ic = ring[(i + 1) % m];
    Vec2 a = points[ia], b = points[ib], c = points[ic];
    if (Cross(a, b, c) <= 1e-12f) return false;
    for (std::size_t k = 0; k < m; ++k) {
      int ip = ring[k];
      if (ip == ia || ip == ib || ip == ic) continue;
      Vec2 p = points[ip];
      // Coincident points (a polygon touching itself) do not block the ear.
      if (p == a || p == b || p == c) continue;
      if (InTriangle(p, a, b, c)) return false;
    }
    return true;
  };

  std::size_t i = 0;
  while (ring.size() > 3) {
    std::size_t m = ring.size();
    bool clipped = false;
    // The search goes on from the last cut instead of starting over. After the erase, i already
    // stands on the following corner.
    for (std::size_t tries = 0; tries < m; ++tries, i = (i + 1) % m) {
      if (!isEar(i)) continue;
      result.insert(result.end(), {ring[(i + m - 1) % m], ring[i], ring[(i + 1) % m]});
      ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
      clipped = true;
      break;
    }
    if (!clipped) {
      // Only collinear or self-crossing remnants are left: drop the flattest
      // corner so the loop ends; it adds no visible area when collinear.
      std::size_t best = 0;
      float bestCross = INFINITY;
      for (std::size_t k = 0; k < m; ++k) {
        float c = std::abs(Cross(points[ring[(k + m - 1) % m]], points[ring[k]], points[ring[(k + 1) % m]]));
        if (c < bestCross) bestCross = c, best = k;
      }
      // The dropped corner gives a triangle only if it is convex, which keeps the emitted
      // triangles counter-clockwise.
      if (Cross(points[ring[(best + m - 1) % m]], points[ring[best]], points[ring[(best + 1) % m]]) > 1e-12f)
        result.insert(result.end(), {ring[(best + m - 1) % m], ring[best], ring[(best + 1) % m]});
      ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(best));
      i = best;
    }
    // Erasing the ring's last entry leaves i one past the end.
    if (i >= ring.size()) i = 0;
  }
  if (Cross(points[ring[0]], points[ring[1]], points[ring[2]]) > 1e-12f)
    result.insert(result.end(), {ring[0], ring[1], ring[2]});
  return result;
}

// Each point gives two vertices, left then right of the path, and neighbouring pairs are joined by
// two triangles. The pair of point i therefore sits at base + 2i, which the index loop relies on.
void ShapeTessellator::Stroke(const std::vector<Vec2>& input, bool closed, float width, Color color, Mesh& out) {
  std::vector<Vec2> pts = WithoutRepeats(input, closed);
  const std::size_t n = pts.size();
  if (n < 2 || width <= 0) return;
  const float hw = width / 2;
  int base = static_cast<int>(out.vertices.size());
  for (std::size_t i = 0; i < n; ++i) {
    bool hasPrev = closed || i > 0, hasNext = closed || i + 1 < n;
    Vec2 dPrev = hasPrev ? (pts[i] - pts[(i + n - 1) % n]).Normalized() : Vec2{};
    Vec2 dNext = hasNext ? (pts[(i + 1) % n] - pts[i]).Normalized() : Vec2{};
    Vec2 offset;
    if (!hasPrev) {
      offset = Perp(dNext) * hw;
    } else if (!hasNext) {
      offset = Perp(dPrev) * hw;
    } else {
      Vec2 miter = (Perp(dPrev) + Perp(dNext)).Normalized();
      // Dividing by the cosine of half the turn keeps both sides hw away from the path: a
      // right-angle turn gives hw / 0.707, about 1.41 hw.
      float cosHalf = Vec2::Dot(miter, Perp(dNext));
      // Very sharp corners would throw the miter far away; cap it.
      float length = cosHalf > 0.25f ? hw / cosHalf : hw * 4;
      // When the path doubles straight back the two normals cancel and there is no miter, so the
      // pair is set square to the next segment.
      if (miter == Vec2{}) miter = Perp(dNext), length = hw;
      offset = miter * length;
    }
    out.vertices.push_back({pts[i] + offset, color, {}});
    out.vertices.push_back({pts[i] - offset, color, {}});
  }
  std::size_t segmentCount = closed ? n : n - 1;
  for (std::size_t s = 0; s < segmentCount; ++s) {
    // The modulo joins the last segment of a closed path to the first pair: with 3 points, segment
    // 2 links base + 4 to base.
    int a = base + static_cast<int>(s * 2), b = base + static_cast<int>(((s + 1) % n) * 2);
    out.indices.insert(out.indices.end(), {a, a + 1, b + 1, a, b + 1, b});
  }
}

void ShapeTessellator::Tessellate(const Shape& shape, Mesh& out) {
  std::vector<Vec2> edge = Outline(shape);
  if (shape.type == ShapeType::Line) {
    Stroke(edge, shape.closed, shape.width, shape.fill.color, out);
    return;
  }
  // A shape that collapses, such as a circle of radius 0, has fewer than 3 points left and gets
  // neither fill nor outline.
  edge = WithoutRepeats(edge, true);
  if (edge.size() < 3) return;

  if (shape.fill.enabled) {
    // Bounds are taken after rotation, so a gradient stays vertical or horizontal when the shape
    // turns.
    Vec2 lo = edge[0], hi = edge[0];
    for (Vec2 p : edge) {
      lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
      hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    auto colorAt = [&](Vec2 p) {
      const ShapeFill& f = shape.fill;
      if (!f.gradient) return f.color;
      // t is 0 at the top or left. With y from 0 to 2, a point at 1.5 gets 0.25. Bounds without
      // extent use 0 to avoid dividing by zero.
      float t = f.direction == GradientDirection::Vertical
                    ? (hi.y > lo.y ? (hi.y - p.y) / (hi.y - lo.y) : 0)
                    : (hi.x > lo.x ? (p.x - lo.x) / (hi.x - lo.x) : 0);
      return Color::Lerp(f.color, f.color2, t);
    };
    int base = static_cast<int>(out.vertices.size());
    if (shape.type == ShapeType::Polygon) {
      for (Vec2 p : edge) out.vertices.push_back({p, colorAt(p), {}});
      for (int i : Triangulate(edge)) out.indices.push_back(base + i);
    } else {
      // Circles, boxes and stars are star-shaped about their centre: a fan suffices.
      out.vertices.push_back({shape.offset, colorAt(shape.offset), {}});
      for (Vec2 p : edge) out.vertices.push_back({p, colorAt(p), {}});
      int m = static_cast<int>(edge.size());
      for (int i = 0; i < m; ++i) out.indices.insert(out.indices.end(), {base, base + 1 + i, base + 1 + (i + 1) % m});
    }
  }
  if (shape.outline.width > 0) Stroke(edge, true, shape.outline.width, shape.outline.color, out);
}

Mesh ShapeTessellator::Tessellate(const std::vector<Shape>& shapes) {
  Mesh mesh;
  for (const Shape& s : shapes) Tessellate(s, mesh);
  return mesh;
}

}  // namespace rb
