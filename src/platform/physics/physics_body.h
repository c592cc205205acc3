#pragma once

#include <cstdint>

#include "core/vec.h"

class b2Body;

namespace rb {

class Rigidbody2D;
class Transform;

// The world's record of one Box2D body and the transform it mirrors. Owned by
// the PhysicsWorld; a Rigidbody2D, or a collider without one, holds it until it
// asks the world to destroy it.
struct PhysicsBody {
  b2Body* body = nullptr;
  Transform* transform = nullptr;
  Rigidbody2D* rigidbody = nullptr;  // null: a lone collider's own static body
  std::uint64_t id = 0;              // creation order; sorts the contact events

  // The transform as read back after the last push or sync (world units, degrees);
  // a difference before the next step means code moved the object.
  Vec2 syncedPosition;
  float syncedRotation = 0;
  std::uint64_t syncedMoves = 0;  // the transform's moveCount() when read back
  // The body pose last written to the transform (world units, radians).
  Vec2 bodyPosition;
  float bodyAngle = 0;

  // MovePosition / MoveRotation for the next step.
  bool hasMovePosition = false;
  bool hasMoveRotation = false;
  Vec2 movePosition;
  float moveRotation = 0;  // degrees

  // In the world's list for the next push: moved, or a move asked for.
  bool pending = false;

  // Set for a step in which the body is carried to a target by velocity.
  bool driven = false;
  Vec2 drivenPosition;
  float drivenAngle = 0;  // radians
  Vec2 savedVelocity;
  float savedAngularVelocity = 0;
};

}  // namespace rb
