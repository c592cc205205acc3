#pragma once

#include <nlohmann/json.hpp>
#include <optional>

#include "core/vec.h"

namespace rb {

// An axis-aligned box in world units.
struct WorldBox {
  Vec2 min, max;
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  Vec2 Centre() const { return (min + max) * 0.5f; }
  void Add(Vec2 p);
};

// Where an expanded element shows or collides, in its parent's units: its shapes, sprites
// and colliders, through its own and its children's positions, rotations and scales. None
// when it has nothing of either (a marker such as the end of a map).
std::optional<WorldBox> ElementBounds(const nlohmann::json& expanded);

}  // namespace rb
