/*
 * Builds the JSON of terrain elements from a surface line and an outline, and reads such elements
 * back to edit or recolour them. TerrainObject and GroundComponents work out the points, and
 * TerrainComponents turns them into a collider and three shapes. GroundProfile, Restyled and
 * StyleOf rely on that exact layout: the order of the points, the number and order of the shapes,
 * and where the colours sit. A change to what is written therefore needs the same change in what
 * is read.
 */
#include "editor/terrain_piece.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rb {

namespace {
constexpr float kBand = 0.32f;
constexpr float kRounded = 0.25f;
constexpr int kCurveSteps = 10;

// Coordinates are kept to thousandths: 1.23456 becomes 1.235.
float R3(float v) { return std::round(v * 1000.0f) / 1000.0f; }
nlohmann::json Points(const std::vector<Vec2>& pts) {
  nlohmann::json out = nlohmann::json::array();
  for (Vec2 p : pts) out.push_back({R3(p.x), R3(p.y)});
  return out;
}
// The first component of the type, or null. The pointer leads into `element`, so it is good only
// while that JSON lives and is not changed.
const nlohmann::json* FindComponent(const nlohmann::json& element, const char* type) {
  if (!element.contains("components") || !element["components"].is_array()) return nullptr;
  for (const auto& c : element["components"])
    if (c.is_object() && c.value("type", "") == type) return &c;
  return nullptr;
}
}  // namespace

nlohmann::json TerrainComponents(const std::vector<Vec2>& outline, const std::vector<Vec2>& top,
                                 const TerrainStyle& style) {
  // The surface left to right, then back right to left 0.32 lower, which closes the strip without
  // crossing itself: (-1, 0), (1, 0) gains (1, -0.32), (-1, -0.32).
  std::vector<Vec2> band = top;
  for (auto it = top.rbegin(); it != top.rend(); ++it) band.push_back({it->x, it->y - kBand});
  // Restyled accepts exactly three shapes with the line last, and takes the surface from that
  // line.
  nlohmann::json shapes = nlohmann::json::array(
      {{{"type", "polygon"},
        {"points", Points(outline)},
        {"fill", {{"gradient", style.body}, {"direction", "vertical"}}},
        {"outline", {{"width", 0.08}, {"color", style.outline}}}},
       {{"type", "polygon"}, {"points", Points(band)}, {"fill", style.band}},
       {{"type", "line"}, {"points", Points(top)}, {"width", 0.08}, {"color", style.highlight}}});
  return nlohmann::json::array({{{"type", "PolygonCollider2D"}, {"points", Points(outline)}, {"friction", 0.6}},
                                {{"type", "SpriteRenderer"}, {"_sortingOrder", 1}, {"_shapes", shapes}}});
}

// `top` needs at least one point. It is taken by value because it is sorted here, so points may be
// passed in any order of x.
nlohmann::json GroundComponents(std::vector<Vec2> top, const TerrainStyle& style) {
  std::sort(top.begin(), top.end(), [](Vec2 a, Vec2 b) { return a.x < b.x; });
  float lowest = top.front().y;
  for (Vec2 p : top) lowest = std::min(lowest, p.y);
  // One flat bottom for the whole piece: surface heights 0 and -2 put it at -8.
  float bottom = lowest - kGroundDepth;
  std::vector<Vec2> outline = top;
  // The two bottom corners go last, right then left; GroundProfile drops the last two points to
  // get the surface back.
  outline.push_back({top.back().x, bottom});
  outline.push_back({top.front().x, bottom});
  return TerrainComponents(outline, top, style);
}

const char* TerrainBaseName(TerrainKind kind) {
  switch (kind) {
    case TerrainKind::Ground: return "Ground";
    case TerrainKind::Block: return "Ledge";
    case TerrainKind::Slope: return "Slope";
    case TerrainKind::Curve: return "Hill";
  }
  return "Ground";
}

nlohmann::json TerrainObject(TerrainKind kind, float width, float height, const TerrainStyle& style) {
  nlohmann::json object = {{"position", nlohmann::json::array({0, 0, 0})}};
  float h = width / 2;
  switch (kind) {
    case TerrainKind::Ground:
      object["components"] = GroundComponents({{-h, 0}, {h, 0}}, style);
      break;
    case TerrainKind::Block: {
      // The cut at the lower corners is at most half the height, so it stays within a thin block:
      // height 1 gives 0.25, height 0.3 gives 0.15.
      float c = std::min(kRounded, height / 2);
      std::vector<Vec2> top{{-h, 0}, {h, 0}};
      std::vector<Vec2> outline{{-h, 0}, {h, 0}, {h, -height + c}, {h - c, -height}, {-h + c, -height}, {-h, -height + c}};
      object["components"] = TerrainComponents(outline, top, style);
      break;
    }
    case TerrainKind::Slope: {
      std::vector<Vec2> top{{-h, 0}, {h, height}};
      std::vector<Vec2> outline{{-h, 0}, {h, height}, {h, 0}};
      object["components"] = TerrainComponents(outline, top, style);
      break;
    }
    case TerrainKind::Curve: {
      std::vector<Vec2> top;
      // Eleven points over one full cosine wave: height 0 at t = 0, `height` at t = 0.5 and 0
      // again at t = 1, level at both feet and at the crest.
      for (int i = 0; i <= kCurveSteps; ++i) {
        float t = static_cast<float>(i) / kCurveSteps;
        top.push_back({-h + width * t, height * (1 - std::cos(2 * std::numbers::pi_v<float> * t)) / 2});
      }
      // The surface serves as the outline too; the polygon closes along the base from the last
      // point to the first.
      object["components"] = TerrainComponents(top, top, style);
      break;
    }
  }
  return object;
}

std::vector<Vec2> GroundProfile(const nlohmann::json& element) {
  std::string name = element.value("name", "");
  // A prefix test, so "Ground" and "Ground 2" both pass.
  if (name.rfind("Ground", 0) != 0 || element.contains("template")) return {};
  const auto* collider = FindComponent(element, "PolygonCollider2D");
  if (!collider || !collider->contains("points") || !(*collider)["points"].is_array()) return {};
  const auto& pts = (*collider)["points"];
  // The least a ground can have: two surface points and the two bottom corners.
  if (pts.size() < 4) return {};
  std::vector<Vec2> top;
  // Adding 2 to i avoids subtracting from an unsigned size. Six points yield the first four, and a
  // single malformed point makes the whole result empty rather than a profile with a gap.
  for (std::size_t i = 0; i + 2 < pts.size(); ++i) {
    const auto& p = pts[i];
    if (!p.is_array() || p.size() < 2 || !p[0].is_number() || !p[1].is_number()) return {};
    top.push_back({p[0].get<float>(), p[1].get<float>()});
  }
  return top;
}

nlohmann::json Restyled(const nlohmann::json& element, const TerrainStyle& style) {
  const auto* collider = FindComponent(element, "PolygonCollider2D");
  const auto* renderer = FindComponent(element, "SpriteRenderer");
  if (element.contains("template") || !collider || !renderer || !renderer->contains("_shapes")) return element;
  const auto& shapes = (*renderer)["_shapes"];
  // This check tells terrain drawn by TerrainComponents from other pictures, which are returned as
  // they are.
  if (!shapes.is_array() || shapes.size() != 3 || shapes[2].value("type", "") != "line") return element;
  auto points = [](const nlohmann::json& list) {
    std::vector<Vec2> out;
    if (!list.is_array()) return out;
    for (const auto& p : list)
      if (p.is_array() && p.size() >= 2 && p[0].is_number() && p[1].is_number())
        out.push_back({p[0].get<float>(), p[1].get<float>()});
    return out;
  };
  std::vector<Vec2> outline = points(collider->value("points", nlohmann::json()));
  std::vector<Vec2> top = points(shapes[2].value("points", nlohmann::json()));
  // A malformed point is dropped by the reader above, so what remains must still make a polygon
  // and a line.
  if (outline.size() < 3 || top.size() < 2) return element;
  nlohmann::json out = element;
  // The new components start with friction 0.6, so the old value has to be copied over after this
  // line.
  out["components"] = TerrainComponents(outline, top, style);
  KeepFriction(element, out["components"]);
  return out;
}

// When the old collider names no friction, the new one keeps what it has.
void KeepFriction(const nlohmann::json& element, nlohmann::json& components) {
  const auto* collider = FindComponent(element, "PolygonCollider2D");
  if (!collider || !collider->contains("friction")) return;
  for (auto& c : components)
    if (c.value("type", "") == "PolygonCollider2D") c["friction"] = (*collider)["friction"];
}

// The result refers into `styles` or to `fallback`, so it must not outlive them.
const TerrainStyle& StyleOf(const nlohmann::json& element, const std::vector<TerrainStyle>& styles,
                            const TerrainStyle& fallback) {
  const auto* renderer = FindComponent(element, "SpriteRenderer");
  if (!renderer || !renderer->contains("_shapes") || !(*renderer)["_shapes"].is_array()) return fallback;
  // The band under the surface and the highlight on it tell the styles apart.
  std::string band, highlight;
  // The body is a polygon too, but its fill is a gradient object, not a string, so only the band's
  // colour is picked up.
  for (const auto& shape : (*renderer)["_shapes"]) {
    if (!shape.is_object()) continue;
    if (shape.value("type", "") == "line" && shape.contains("color") && shape["color"].is_string())
      highlight = shape["color"].get<std::string>();
    else if (shape.value("type", "") == "polygon" && shape.contains("fill") && shape["fill"].is_string())
      band = shape["fill"].get<std::string>();
  }
  // Both colours must match exactly as text; the first such style wins.
  for (const auto& style : styles)
    if (style.highlight == highlight && style.band == band) return style;
  return fallback;
}

}  // namespace rb
