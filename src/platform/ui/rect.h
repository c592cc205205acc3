#pragma once

#include <algorithm>

#include "core/vec.h"

namespace rb {

// An axis-aligned rectangle in canvas pixels (origin bottom left, y up).
struct Rect {
  Vec2 min;
  Vec2 max;

  constexpr Vec2 size() const { return max - min; }
  constexpr Vec2 center() const { return (min + max) * 0.5f; }
  constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  constexpr bool operator==(const Rect&) const = default;
  // A point at normalised coordinates (0,0 bottom left; 1,1 top right).
  constexpr Vec2 At(Vec2 normalized) const {
    return {min.x + (max.x - min.x) * normalized.x, min.y + (max.y - min.y) * normalized.y};
  }
};

}  // namespace rb
