#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/vec.h"
#include "platform/physics/raycast_hit_2d.h"

class b2World;
class b2Body;
class b2ContactListener;
class b2Fixture;

namespace rb {

class Collider2D;
class Component;
class GameObject;
class Joint2D;
class Rigidbody2D;
class Transform;
struct PhysicsBody;

// The 2D physics of a scene: owns the Box2D world and every body in it. The
// engine owns one, hands it to the scene with scene.SetService(&world) and calls
// Step once per fixed step, after the components' FixedUpdate.
//
// A step, in order: transforms moved by code are pushed into their bodies (a
// kinematic body moved by its transform is carried there by velocity so what
// rests on it rides along); Box2D steps; dynamic and kinematic bodies write
// their pose back to their objects; then contact and trigger events (enter, stay,
// exit) are emitted, sorted by body creation order. Callbacks never run inside
// the Box2D step. Should code still reach the world inside it, making or
// destroying bodies and shapes there is a reported programming error, and the
// change is done right after Box2D's step instead.
class PhysicsWorld {
 public:
  static constexpr int kLayerCount = 32;
  static constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  explicit PhysicsWorld(Vec2 gravity = {0.0f, -9.81f});
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // Advances by dt seconds of game time; dt <= 0 changes nothing (time scale 0).
  void Step(double dt);

  // World units per second squared.
  Vec2 gravity() const;
  void SetGravity(Vec2 gravity);

  // The collision matrix between object layers (0..31); every pair collides by default.
  void SetLayerCollision(int layerA, int layerB, bool collide);
  bool GetLayerCollision(int layerA, int layerB) const;

  // The nearest collider along the ray whose object's layer is in layerMask.
  // Shapes that contain the origin are not hit; triggers only with hitTriggers.
  std::optional<RaycastHit2D> Raycast(Vec2 origin, Vec2 direction, float distance = kInfinity,
                                      std::uint32_t layerMask = kAllLayers, bool hitTriggers = false) const;
  // Colliders overlapping the circle, in creation order; each once.
  std::vector<Collider2D*> OverlapCircle(Vec2 point, float radius, std::uint32_t layerMask = kAllLayers,
                                         bool hitTriggers = false) const;
  // The same colliders, handed to `visit` as they are met (one with several shapes may
  // come more than once) until it returns false; allocates nothing. Only those `wanted`
  // accepts are tested for overlap, so a query for one kind of collider skips testing long
  // ground chains edge by edge. With movingOnly, only colliders on bodies that move
  // (dynamic and kinematic) are looked at, without searching the still world.
  void VisitOverlapCircle(Vec2 point, float radius, std::uint32_t layerMask, bool hitTriggers, bool movingOnly,
                          const std::function<bool(const Collider2D&)>& wanted,
                          const std::function<bool(Collider2D&)>& visit) const;
  // The layers that collide with `layer` under the collision matrix, as a mask.
  std::uint32_t CollidingLayers(int layer) const;

  // Only the simulation of Step, without moving objects or sending contacts:
  // the cost of the bare physics, for benchmarks against a whole frame.
  void StepSimulationOnly(double dt);

  // Starts again with a Box2D world as fresh as a new one (same gravity and layer matrix),
  // so what follows runs exactly as after launch. Only while it holds no body, collider or
  // joint; false (and nothing changed) otherwise.
  bool Renew();

  int bodyCount() const;
  // Collider pairs touching after the last step.
  int touchingPairCount() const;

 private:
  friend class Rigidbody2D;
  friend class Collider2D;
  // The bodies that may move, found again after bodies came, went or changed type.
  const std::vector<PhysicsBody*>& MovableBodies() const;
  void BodiesChanged();
  friend class Joint2D;
  friend class FixtureBuilder;
  friend class ContactFilter;
  friend struct PhysicsWorldTestAccess;  // tests reach inside Box2D's step through it

  b2World& native();
  // The listener that feeds the contact events (tests wrap it).
  b2ContactListener& contactListener();
  // A static body at the origin for joints connected to the world.
  b2Body* groundBody();
  // Null inside the step (reported): the caller queues its retry with AfterStep.
  PhysicsBody* CreateBody(Transform& transform, Rigidbody2D* owner, int box2dType);
  // Inside the step (reported) our record leaves the world at once, but it and
  // its Box2D body are destroyed together right after the step.
  void DestroyBody(PhysicsBody* body);
  // Inside the step, queued for right after it; otherwise now.
  void DestroyFixture(b2Fixture* fixture);

  // True while Box2D steps, when it accepts no change.
  bool stepping() const;
  // Runs action right after the step, unless who is gone by then.
  void AfterStep(Component& who, std::function<void()> action);
  static void ReportInsideStep(std::string_view type, const GameObject& object, std::string_view what);
  // The changes queued inside the step, in order: shapes, bodies, retries.
  void FinishDeferred();
  // Puts the body where its object is now, without sweeping (a body coming back).
  void ResetPose(PhysicsBody& body);
  // ResetPose when code moved the object since the last step.
  void PushPose(PhysicsBody& body);
  std::vector<Collider2D*> CollidersOn(const Rigidbody2D& rigidbody) const;
  void AddRigidbody(Rigidbody2D& rigidbody);
  void RemoveRigidbody(Rigidbody2D& rigidbody);
  std::uint64_t AddCollider(Collider2D& collider);
  void RemoveCollider(Collider2D& collider);
  void ReleaseContacts(Collider2D& dying);
  void AddJoint(Joint2D& joint);
  void RemoveJoint(Joint2D& joint);
  bool LayersCollide(int layerA, int layerB) const;

  // To be looked at by the next step: the transform moved, a move or a layer was asked for.
  void MarkPending(PhysicsBody& body);
  void MarkPending(Collider2D& collider);
  // The transforms moved since last asked become pending.
  void TakeMoves();
  void PushTransforms(float dt);
  void SyncTransforms();

  struct Impl;
  std::unique_ptr<Impl> _impl;
};

}  // namespace rb
