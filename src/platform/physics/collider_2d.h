#pragma once

#include <cstdint>
#include <vector>

#include "core/signal.h"
#include "core/vec.h"
#include "platform/physics/collision_2d.h"
#include "platform/scene/component.h"
#include "platform/scene/type_builder.h"

class b2Fixture;

namespace rb {

class FixtureBuilder;
class PhysicsWorld;
class Rigidbody2D;
struct PhysicsBody;

// Base of the 2D colliders. Its shapes join the nearest Rigidbody2D on its object
// or an ancestor; without one they sit on a static body of their own that follows
// the object when code moves it. Shapes exist while the collider is enabled and
// its object active, and follow the object's scale. Events fire after the physics
// step, enter before stay before exit, in body creation order. Disabling a
// collider ends its contacts with exits at the next step; destroying one tells
// the colliders it touched at once (with it as the other) and it hears nothing more.
class Collider2D : public Component {
 public:
  ~Collider2D() override;

  static void Describe(TypeBuilder<Collider2D>& t);

  bool isTrigger() const { return _isTrigger; }
  void SetTrigger(bool isTrigger);
  // In the object's local space, world units before scale.
  Vec2 offset() const { return _offset; }
  void SetOffset(Vec2 offset);
  float friction() const { return _friction; }
  void SetFriction(float friction);
  // Restitution, 0 (no bounce) to 1.
  float bounciness() const { return _bounciness; }
  void SetBounciness(float bounciness);
  // kg per square unit; weights this collider's share of the body's mass.
  float density() const { return _density; }
  void SetDensity(float density);

  // The body this collider's shapes belong to; null for a lone collider.
  Rigidbody2D* attachedRigidbody() const { return _attached; }
  bool IsTouching(const Collider2D& other) const;
  bool OverlapPoint(Vec2 worldPoint) const;
  // Number of Box2D shapes currently built (0 while disabled).
  int shapeCount() const { return static_cast<int>(_fixtures.size()); }
  // The layer the shapes are filtered with: the object's, checked before each step.
  int builtLayer() const { return _builtLayer; }

  Signal<const Collision2D&>& onCollisionEnter() { return _collisionEnter; }
  Signal<const Collision2D&>& onCollisionStay() { return _collisionStay; }
  Signal<const Collision2D&>& onCollisionExit() { return _collisionExit; }
  // The argument is the other collider.
  Signal<Collider2D&>& onTriggerEnter() { return _triggerEnter; }
  Signal<Collider2D&>& onTriggerStay() { return _triggerStay; }
  Signal<Collider2D&>& onTriggerExit() { return _triggerExit; }

 protected:
  // Room for its one shape (most have one) made with it, not when it is first switched on.
  Collider2D() { _fixtures.reserve(1); }
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnLayerChanged() override;

  // Adds the shapes in the object's local space, offset included.
  virtual void BuildShapes(FixtureBuilder& builder) const = 0;
  // Remakes the shapes after a change of size or points.
  void Rebuild();

 private:
  friend class PhysicsWorld;
  friend class Rigidbody2D;
  friend class ContactTracker;
  friend class FixtureBuilder;

  void CreateFixtures();
  void DestroyFixtures();
  void Release();
  void WorldGone();
  void ApplyMaterial();
  void Refilter();
  // Checks layer and scale before a step; remakes what changed.
  void CheckObjectChanges();
  Rigidbody2D* FindRigidbody() const;

  bool _isTrigger = false;
  Vec2 _offset;
  float _friction = 0.4f;
  float _bounciness = 0.0f;
  float _density = 1.0f;

  PhysicsWorld* _world = nullptr;
  std::uint64_t _id = 0;
  PhysicsBody* _body = nullptr;     // the body holding the fixtures; owned by _world
  PhysicsBody* _ownBody = nullptr;  // own static body when there is no Rigidbody2D
  Rigidbody2D* _attached = nullptr;
  void WakeTouchedBodies();

  std::vector<b2Fixture*> _fixtures;
  bool _fixturesWanted = false;
  bool _releasing = false;
  bool _checkPending = false;  // in the world's list for the next step's check
  int _builtLayer = 0;
  Vec2 _builtScale{1, 1};
  std::uint64_t _scaleCheckedMoves = ~std::uint64_t{0};

  Signal<const Collision2D&> _collisionEnter, _collisionStay, _collisionExit;
  Signal<Collider2D&> _triggerEnter, _triggerStay, _triggerExit;
};

}  // namespace rb
