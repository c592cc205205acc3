#pragma once

#include "core/vec.h"

namespace rb {

class Collider2D;
class Rigidbody2D;

// The nearest hit of a ray cast. Pointers are valid until the end of the frame.
struct RaycastHit2D {
  Vec2 point;
  Vec2 normal;         // surface normal at the point, facing the ray
  float distance = 0;  // from the origin, world units
  float fraction = 0;  // of the cast distance
  Collider2D* collider = nullptr;
  Rigidbody2D* rigidbody = nullptr;  // null for a collider on its own static body
};

}  // namespace rb
