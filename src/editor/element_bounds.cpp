/*
 * Finds the box an element fills by walking its JSON tree from the leaves up. At each node the
 * shapes, sprites and colliders are gathered in local units, the boxes of its children are merged
 * in, and the corners of the result go through the node's own scale, rotation and position into
 * its parent's units. A flag travels with each box to tell an empty one from a real one, since a
 * box has no empty value of its own.
 */
#include "editor/element_bounds.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rb {

namespace {
// Local to parent units: scale, rotate (degrees), then move.
struct Frame {
  Vec2 position, scale{1, 1};
  float cosA = 1, sinA = 0;
  // The order matters: scaling after the rotation would skew a node whose x and y scales differ.
  Vec2 Apply(Vec2 p) const {
    p = {p.x * scale.x, p.y * scale.y};
    return Vec2{p.x * cosA - p.y * sinA, p.x * sinA + p.y * cosA} + position;
  }
};

Vec2 ReadVec(const nlohmann::json& j, Vec2 fallback) {
  // A malformed value gives the fallback as a whole, never one coordinate of each.
  if (!j.is_array() || j.size() < 2 || !j[0].is_number() || !j[1].is_number()) return fallback;
  return {j[0].get<float>(), j[1].get<float>()};
}

Frame FrameOf(const nlohmann::json& node) {
  Frame f;
  if (node.contains("position")) f.position = ReadVec(node["position"], {});
  if (node.contains("scale")) f.scale = ReadVec(node["scale"], {1, 1});
  // Rotation is a list of three angles, of which the third turns the element in the plane; without
  // it the frame keeps cos 1 and sin 0, which is no turn.
  if (node.contains("rotation") && node["rotation"].is_array() && node["rotation"].size() >= 3 &&
      node["rotation"][2].is_number()) {
    float a = node["rotation"][2].get<float>() * std::numbers::pi_v<float> / 180.0f;
    f.cosA = std::cos(a);
    f.sinA = std::sin(a);
  }
  return f;
}

void AddRect(WorldBox& box, bool& any, Vec2 centre, Vec2 half) {
  for (Vec2 corner : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{1, 1}, Vec2{-1, 1}}) {
    Vec2 p = centre + Vec2{corner.x * half.x, corner.y * half.y};
    // The first point replaces the box instead of growing it; otherwise the box's initial corners
    // would count as part of the element.
    if (!any) box = {p, p};
    else box.Add(p);
    any = true;
  }
}

void AddPoints(WorldBox& box, bool& any, const nlohmann::json& points) {
  if (!points.is_array()) return;
  for (const auto& p : points) {
    if (!p.is_array()) continue;
    Vec2 v = ReadVec(p, {});
    if (!any) box = {v, v};
    else box.Add(v);
    any = true;
  }
}

void AddShape(WorldBox& box, bool& any, const nlohmann::json& s) {
  std::string type = s.value("type", "");
  Vec2 offset = s.contains("offset") ? ReadVec(s["offset"], {}) : Vec2{};
  // A star is measured by its radius as a circle is, so its box can be a little larger than its
  // outline.
  if (type == "circle" || type == "star") {
    float r = s.value("radius", 0.5f);
    AddRect(box, any, offset, {r, r});
  } else if (type == "box") {
    Vec2 size = s.contains("size") ? ReadVec(s["size"], {1, 1}) : Vec2{1, 1};
    AddRect(box, any, offset, size * 0.5f);
  } else if (s.contains("points")) {
    AddPoints(box, any, s["points"]);
  }
}

// The node's own box in its local units.
void OwnBox(const nlohmann::json& node, WorldBox& box, bool& any) {
  if (!node.contains("components") || !node["components"].is_array()) return;
  for (const auto& c : node["components"]) {
    if (!c.is_object()) continue;
    std::string type = c.value("type", "");
    Vec2 offset = c.contains("offset") ? ReadVec(c["offset"], {}) : Vec2{};
    if (type == "SpriteRenderer") {
      if (c.contains("_shapes") && c["_shapes"].is_array())
        for (const auto& s : c["_shapes"]) AddShape(box, any, s);
      // A sprite name that is empty draws nothing here, so it adds no size. A named sprite without
      // _size counts as 1 by 1, centred on the node.
      if (c.contains("_sprite") && c["_sprite"].is_string() && !c["_sprite"].get<std::string>().empty()) {
        Vec2 size = c.contains("_size") ? ReadVec(c["_size"], {1, 1}) : Vec2{1, 1};
        AddRect(box, any, {}, size * 0.5f);
      }
    } else if (type == "BoxCollider2D") {
      Vec2 size = c.contains("size") ? ReadVec(c["size"], {1, 1}) : Vec2{1, 1};
      AddRect(box, any, offset, size * 0.5f);
    } else if (type == "CircleCollider2D") {
      float r = c.value("radius", 0.5f);
      AddRect(box, any, offset, {r, r});
    } else if (type == "PolygonCollider2D" || type == "EdgeCollider2D") {
      if (c.contains("points")) AddPoints(box, any, c["points"]);
    }
  }
}

bool Collect(const nlohmann::json& node, int depth, WorldBox& out) {
  // The depth limit bounds the recursion; a node nested deeper than 32 levels adds nothing.
  if (depth > 32 || !node.is_object()) return false;
  WorldBox local;
  bool any = false;
  OwnBox(node, local, any);
  if (node.contains("children") && node["children"].is_array())
    for (const auto& child : node["children"]) {
      // A hidden child takes no part, nor does anything below it. The flag is read on children
      // alone, not on the element that was passed in.
      if (child.is_object() && child.contains("active") && child["active"] == false) continue;
      WorldBox childBox;
      if (!Collect(child, depth + 1, childBox)) continue;
      // The child's box is already in this node's units, because Collect applied the child's own
      // frame before returning.
      for (Vec2 p : {childBox.min, childBox.max, Vec2{childBox.min.x, childBox.max.y}, Vec2{childBox.max.x, childBox.min.y}}) {
        if (!any) local = {p, p};
        else local.Add(p);
        any = true;
      }
    }
  // Leaves out untouched, so the caller must check the result before reading it.
  if (!any) return false;
  Frame f = FrameOf(node);
  bool first = true;
  // All four corners are needed, as a turn can make any of them the outermost. A 2 by 1 box turned
  // 90 degrees at (3, 0) becomes 1 by 2, from (2.5, -1) to (3.5, 1). Boxing a box again can
  // overshoot: a circle of radius 1 turned 45 degrees reaches about 1.41.
  for (Vec2 p : {local.min, local.max, Vec2{local.min.x, local.max.y}, Vec2{local.max.x, local.min.y}}) {
    Vec2 q = f.Apply(p);
    if (first) out = {q, q};
    else out.Add(q);
    first = false;
  }
  return true;
}
}  // namespace

void WorldBox::Add(Vec2 p) {
  // Taking the minimum and maximum per axis also keeps the box upright when a negative scale
  // mirrors the corners.
  min = {std::min(min.x, p.x), std::min(min.y, p.y)};
  max = {std::max(max.x, p.x), std::max(max.y, p.y)};
}

std::optional<WorldBox> ElementBounds(const nlohmann::json& expanded) {
  WorldBox box;
  if (!Collect(expanded, 0, box)) return std::nullopt;
  return box;
}

}  // namespace rb
