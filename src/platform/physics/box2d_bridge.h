#pragma once

// Private to src/platform/physics: the only header that includes Box2D. Never
// include it from outside this folder.
#include <box2d/box2d.h>

#include <vector>

#include "core/vec.h"
#include "platform/physics/physics_body.h"

namespace rb {

class Collider2D;
class Joint2D;

constexpr float kDegToRad = 0.017453292519943295f;
constexpr float kRadToDeg = 57.29577951308232f;

inline b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }

inline PhysicsBody* BodyOf(b2Body* body) {
  return reinterpret_cast<PhysicsBody*>(body->GetUserData().pointer);
}
inline Collider2D* ColliderOf(b2Fixture* fixture) {
  return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}
inline Joint2D* JointOf(b2Joint* joint) {
  return reinterpret_cast<Joint2D*>(joint->GetUserData().pointer);
}

// Wakes every body with a shape overlapping the fixture's box. Box2D updates only
// the contacts of awake bodies, so a shape that appears or is moved onto a resting
// body would otherwise go unnoticed until that body moves.
inline void WakeBodiesOverlapping(b2World& world, b2Fixture& fixture) {
  struct WakeQuery : b2QueryCallback {
    bool ReportFixture(b2Fixture* other) override {
      other->GetBody()->SetAwake(true);
      return true;
    }
  } query;
  for (int child = 0; child < fixture.GetShape()->GetChildCount(); ++child) world.QueryAABB(&query, fixture.GetAABB(child));
}

// The same waking for many boxes at once, asking only the bodies of `movable` that are
// enabled and not static (waking a static one does nothing). Wakes exactly the bodies
// the tree queries would: those with a fixture whose broad-phase box overlaps a box.
inline void WakeBodiesOverlapping(const b2World& world, const std::vector<b2AABB>& boxes,
                                  const std::vector<PhysicsBody*>& movable) {
  const b2BroadPhase& broadPhase = world.GetContactManager().m_broadPhase;
  for (PhysicsBody* record : movable) {
    b2Body* body = record->body;
    if (body->GetType() == b2_staticBody || !body->IsEnabled()) continue;
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
      bool touched = false;
      for (int child = 0; child < f->GetShape()->GetChildCount() && !touched; ++child) {
        // A fixture's proxy starts with the box GetAABB hands out (a standard-layout struct).
        const auto* proxy = reinterpret_cast<const b2FixtureProxy*>(&f->GetAABB(child));
        if (proxy->proxyId == b2BroadPhase::e_nullProxy) continue;
        const b2AABB& fat = broadPhase.GetFatAABB(proxy->proxyId);
        for (const b2AABB& box : boxes)
          if (b2TestOverlap(fat, box)) {
            touched = true;
            break;
          }
      }
      if (touched) {
        body->SetAwake(true);
        break;
      }
    }
  }
}

}  // namespace rb
