#pragma once

#include <span>
#include <string>

#include "core/vec.h"

namespace rb {

class Collider2D;
struct PhysicsBody;

// Turns a collider's shapes, given in its object's local space, into Box2D
// fixtures on the body it belongs to: points go through the object's transform
// (scale included) into the body's frame. Degenerate shapes are reported and skipped.
class FixtureBuilder {
 public:
  FixtureBuilder(Collider2D& collider, PhysicsBody& body);

  void AddCircle(Vec2 center, float radius);
  // A convex polygon; any winding; more than 8 points are split into a fan.
  void AddConvex(std::span<const Vec2> points, float radius = 0);
  void AddEdge(Vec2 a, Vec2 b, float radius = 0);

  // Logs a content problem of this collider, naming its object.
  void Report(const std::string& problem) const;

 private:
  Vec2 ToBody(Vec2 local) const;
  float ScaleRadius(float radius) const;

  Collider2D& _collider;
  PhysicsBody& _body;
  float _radiusScale = 1;
};

}  // namespace rb
