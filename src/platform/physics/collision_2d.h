#pragma once

#include <vector>

#include "core/vec.h"

namespace rb {

class Collider2D;
class GameObject;
class Rigidbody2D;

// One point of a contact manifold, in world units.
struct ContactPoint2D {
  Vec2 point;
  Vec2 normal;               // points from the other collider towards the receiver
  float normalImpulse = 0;   // N·s of the last step
  float tangentImpulse = 0;  // friction impulse, N·s
};

// What a collision callback receives. Pointers are valid for the callback only.
struct Collision2D {
  Collider2D* collider = nullptr;        // the other collider
  Rigidbody2D* rigidbody = nullptr;      // its body; null for a collider on its own static body
  Collider2D* otherCollider = nullptr;   // the receiver's own collider
  std::vector<ContactPoint2D> contacts;  // empty on exit
  Vec2 relativeVelocity;                 // the other's velocity minus the receiver's, units/s

  GameObject& gameObject() const;  // the other collider's object
};

}  // namespace rb
