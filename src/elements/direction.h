#pragma once

#include "core/vec.h"
#include "platform/scene/field_traits.h"

namespace rb {

// Where a cannon's bullet flies. The numbers are stored in level templates.
enum class Direction { Left = 0, Right = 1, Up = 2, Down = 3 };
RB_ENUM_NAMES(Direction, {{Direction::Left, "Left"},
                          {Direction::Right, "Right"},
                          {Direction::Up, "Up"},
                          {Direction::Down, "Down"}});

// The unit vector of a direction; an unknown value points down.
constexpr Vec3 DirectionVector(Direction dir) {
  switch (dir) {
    case Direction::Left: return {-1, 0, 0};
    case Direction::Right: return {1, 0, 0};
    case Direction::Up: return {0, 1, 0};
    default: return {0, -1, 0};
  }
}

}  // namespace rb
