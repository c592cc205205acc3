/*
 * Splits an outline into convex pieces in stages: clean the points, turn them counter-clockwise,
 * clip triangles, then merge triangles across shared edges. An outline that is already convex and
 * small enough skips the last two stages. Between cleaning and output, polygons are lists of
 * indices into one point array, so neighbours can be matched by exact index pairs instead of by
 * comparing coordinates.
 */
#include "platform/physics/polygon_decomposition.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace rb {
namespace {

constexpr float kWeld = 1e-4f;

float Cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Tolerance for "collinear" that scales with the edge lengths.
bool IsCollinear(Vec2 a, Vec2 b, Vec2 c) {
  // Cross equals the product of both edge lengths times the sine of the turn, so dividing out the
  // lengths makes the test depend on the angle alone. The floor keeps the tolerance above zero for
  // tiny edges.
  float scale = std::max((b - a).Length() * (c - b).Length(), 1e-12f);
  return std::fabs(Cross(a, b, c)) <= 1e-5f * scale;
}

std::vector<Vec2> Clean(const std::vector<Vec2>& input) {
  std::vector<Vec2> pts;
  for (Vec2 p : input) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
    // Compares with the last point kept, so only neighbours are welded. An outline that returns to
    // a point later keeps both copies, which Triangulate allows for.
    if (pts.empty() || Vec2::Distance(pts.back(), p) > kWeld) pts.push_back(p);
  }
  while (pts.size() > 1 && Vec2::Distance(pts.front(), pts.back()) <= kWeld) pts.pop_back();
  // Collinear removal can expose new collinear triples, so repeat until stable.
  bool changed = true;
  while (changed && pts.size() >= 3) {
    changed = false;
    for (std::size_t i = 0; i < pts.size() && pts.size() >= 3; ++i) {
      std::size_t n = pts.size();
      if (IsCollinear(pts[(i + n - 1) % n], pts[i], pts[(i + 1) % n])) {
        pts.erase(pts.begin() + static_cast<long>(i));
        changed = true;
        // Looks at the same slot again, now holding the next point. At i = 0 the unsigned index
        // wraps and the loop's ++i brings it back to 0.
        --i;
      }
    }
  }
  return pts;
}

bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  // Needs a counter-clockwise triangle. Points on its border count as inside, so a vertex touching
  // a candidate ear blocks it.
  return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

bool IsConvex(const std::vector<Vec2>& pts, const std::vector<int>& poly) {
  std::size_t n = poly.size();
  for (std::size_t i = 0; i < n; ++i) {
    Vec2 a = pts[poly[(i + n - 1) % n]], b = pts[poly[i]], c = pts[poly[(i + 1) % n]];
    // Slightly negative turns pass, so rounding does not reject nearly straight corners. Expects
    // counter-clockwise order.
    if (Cross(a, b, c) < -1e-7f * std::max(1.0f, (b - a).Length() * (c - b).Length())) return false;
  }
  return true;
}

// Ear clipping; each triangle counter-clockwise, as indices into pts.
bool Triangulate(const std::vector<Vec2>& pts, std::vector<std::vector<int>>& out) {
  std::vector<int> ring(pts.size());
  for (std::size_t i = 0; i < ring.size(); ++i) ring[i] = static_cast<int>(i);
  while (ring.size() > 3) {
    std::size_t n = ring.size();
    int ear = -1;
    int fallback = -1;
    for (std::size_t i = 0; i < n && ear < 0; ++i) {
      int ia = ring[(i + n - 1) % n], ib = ring[i], ic = ring[(i + 1) % n];
      Vec2 a = pts[ia], b = pts[ib], c = pts[ic];
      // Only a left turn can be an ear; reflex and straight corners are passed over.
      if (Cross(a, b, c) <= 0) continue;
      if (fallback < 0) fallback = static_cast<int>(i);
      bool blocked = false;
      for (std::size_t j = 0; j < n && !blocked; ++j) {
        int k = ring[j];
        if (k == ia || k == ib || k == ic) continue;
        Vec2 p = pts[k];
        // Pinched outlines repeat a point under another index; it does not block.
        if (p == a || p == b || p == c) continue;
        blocked = InTriangle(p, a, b, c);
      }
      if (!blocked) ear = static_cast<int>(i);
    }
    // A self-touching outline may have no clean ear; clip a convex corner to make progress.
    if (ear < 0) ear = fallback;
    if (ear < 0) return false;
    std::size_t i = static_cast<std::size_t>(ear);
    out.push_back({ring[(i + n - 1) % n], ring[i], ring[(i + 1) % n]});
    ring.erase(ring.begin() + ear);
  }
  // The last triangle is left out if it has no area.
  if (Cross(pts[ring[0]], pts[ring[1]], pts[ring[2]]) > 0) out.push_back(ring);
  return true;
}

// Hertel-Mehlhorn: drop diagonals while the merged piece stays convex and small enough.
void MergeConvex(const std::vector<Vec2>& pts, std::vector<std::vector<int>>& polys, int maxVertices) {
  // Keyed by directed edge. Counter-clockwise neighbours run along their shared edge in opposite
  // directions, so the piece across i-j is found under {j, i}.
  std::map<std::pair<int, int>, int> edgeOwner;
  auto index = [&](int p) {
    const auto& poly = polys[p];
    for (std::size_t i = 0; i < poly.size(); ++i) edgeOwner[{poly[i], poly[(i + 1) % poly.size()]}] = p;
  };
  for (int p = 0; p < static_cast<int>(polys.size()); ++p) index(p);
  std::vector<bool> dead(polys.size(), false);
  bool merged = true;
  while (merged) {
    merged = false;
    for (int p = 0; p < static_cast<int>(polys.size()); ++p) {
      if (dead[p]) continue;
      auto& a = polys[p];
      for (std::size_t k = 0; k < a.size(); ++k) {
        int i = a[k], j = a[(k + 1) % a.size()];
        auto it = edgeOwner.find({j, i});
        if (it == edgeOwner.end() || it->second == p || dead[it->second]) continue;
        int q = it->second;
        auto& b = polys[q];
        // Both shared vertices are counted twice: two triangles join into 3 + 3 - 2 = 4 vertices.
        if (static_cast<int>(a.size() + b.size()) - 2 > maxVertices) continue;
        std::size_t m = 0;
        while (m < b.size() && !(b[m] == j && b[(m + 1) % b.size()] == i)) ++m;
        if (m == b.size()) continue;
        std::vector<int> joined;
        // For a = {0, 1, 2} and b = {0, 2, 3}, the shared edge is i = 2, j = 0, with k = 2 and m =
        // 0. This loop gives 0, 1, 2 and the next adds 3.
        for (std::size_t s = 0; s < a.size(); ++s) joined.push_back(a[(k + 1 + s) % a.size()]);  // j .. i
        for (std::size_t s = 2; s < b.size(); ++s) joined.push_back(b[(m + s) % b.size()]);      // after i .. before j
        if (!IsConvex(pts, joined)) continue;
        edgeOwner.erase({i, j});
        edgeOwner.erase({j, i});
        a = std::move(joined);
        dead[q] = true;
        b.clear();
        // Edges taken over from q must now point to p, or later lookups would find a dead piece
        // and miss the merge.
        index(p);
        merged = true;
        break;
      }
    }
  }
  std::vector<std::vector<int>> alive;
  for (std::size_t p = 0; p < polys.size(); ++p)
    if (!dead[p]) alive.push_back(std::move(polys[p]));
  polys = std::move(alive);
}

}  // namespace

// Sums the cross product of each edge's end points; a unit square listed counter-clockwise gives
// 2, clockwise -2.
float SignedArea2(const std::vector<Vec2>& polygon) {
  float area = 0;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
    area += a.x * b.y - b.x * a.y;
  }
  return area;
}

std::vector<std::vector<Vec2>> DecomposeConvex(const std::vector<Vec2>& polygon, int maxVertices, std::string* error) {
  std::vector<Vec2> pts = Clean(polygon);
  if (pts.size() < 3 || std::fabs(SignedArea2(pts)) < 1e-8f) {
    // The error is written only on failure, so a caller reusing a string must clear it first.
    if (error) *error = "a polygon needs at least three points that enclose an area";
    return {};
  }
  // The corner tests take a left turn as convex, so a clockwise outline has to be reversed before
  // any of them run.
  if (SignedArea2(pts) < 0) std::reverse(pts.begin(), pts.end());
  maxVertices = std::max(maxVertices, 3);

  std::vector<std::vector<int>> polys;
  std::vector<int> whole(pts.size());
  for (std::size_t i = 0; i < whole.size(); ++i) whole[i] = static_cast<int>(i);
  if (static_cast<int>(pts.size()) <= maxVertices && IsConvex(pts, whole)) {
    polys.push_back(whole);
  } else {
    if (!Triangulate(pts, polys)) {
      if (error) *error = "the polygon outline crosses itself and cannot be split into convex pieces";
      return {};
    }
    MergeConvex(pts, polys, maxVertices);
  }
  std::vector<std::vector<Vec2>> out;
  for (auto& poly : polys) {
    std::vector<Vec2> piece;
    for (int i : poly) piece.push_back(pts[i]);
    out.push_back(std::move(piece));
  }
  return out;
}

}  // namespace rb
