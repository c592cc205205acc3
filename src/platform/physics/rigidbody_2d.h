#pragma once

#include <optional>
#include <vector>

#include "core/signal.h"
#include "core/vec.h"
#include "platform/physics/collision_2d.h"
#include "platform/physics/force_mode_2d.h"
#include "platform/physics/rigidbody_type_2d.h"
#include "platform/scene/component.h"
#include "platform/scene/type_builder.h"

namespace rb {

class Collider2D;
class PhysicsWorld;
struct PhysicsBody;

// A body simulated by the PhysicsWorld; the colliders on its object and on its
// children (down to the next Rigidbody2D) are its shapes. The body is made at
// Awake from the object's world pose, enabled while the object is active and
// `simulated` is on, and destroyed with the component. Units: world units,
// seconds, kilograms; angles in degrees. Without a PhysicsWorld service in the
// scene the component does nothing.
class Rigidbody2D : public Component {
 public:
  Rigidbody2D() = default;
  ~Rigidbody2D() override;

  static void Describe(TypeBuilder<Rigidbody2D>& t);

  RigidbodyType2D bodyType() const { return _bodyType; }
  void SetBodyType(RigidbodyType2D type);
  bool simulated() const { return _simulated; }
  void SetSimulated(bool simulated);

  // World units per second.
  Vec2 velocity() const;
  void SetVelocity(Vec2 velocity);
  // Degrees per second, counter-clockwise positive.
  float angularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);

  // Kilograms. The colliders' densities keep their proportions and are scaled so
  // the body has this mass, unless useAutoMass (then mass follows the densities).
  float mass() const;
  void SetMass(float mass);
  bool useAutoMass() const { return _useAutoMass; }
  void SetUseAutoMass(bool useAutoMass);
  float drag() const { return _drag; }  // linear damping, 1/s
  void SetDrag(float drag);
  float angularDrag() const { return _angularDrag; }
  void SetAngularDrag(float angularDrag);
  float gravityScale() const { return _gravityScale; }
  void SetGravityScale(float scale);
  bool freezeRotation() const { return _freezeRotation; }
  void SetFreezeRotation(bool freeze);
  // Rotational inertia about the centre of mass, kg·units²; set overrides the shapes'.
  float inertia() const;
  void SetInertia(float inertia);
  // Centre of mass in the body's local space; set overrides the shapes'.
  Vec2 centerOfMass() const;
  void SetCenterOfMass(Vec2 local);
  Vec2 worldCenterOfMass() const;

  // Force: newtons over the next step. Impulse: N·s, the velocity changes now.
  void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
  void AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
  // Force: N·m over the next step. Impulse: N·m·s, the angular velocity changes now.
  void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

  // Moves the body to the pose during the next step, sweeping through contacts
  // (for kinematic bodies this carries what rests on them).
  void MovePosition(Vec2 worldPosition);
  void MoveRotation(float degrees);

  // The body's world pose (world units, degrees); the transform's until the body exists.
  Vec2 position() const;
  float rotation() const;

  // True when one of this body's colliders touches the other collider now.
  bool IsTouching(const Collider2D& other) const;
  bool IsAwake() const;
  void WakeUp();
  void Sleep();

  // Collision and trigger events of every collider of this body, after each step.
  Signal<const Collision2D&>& onCollisionEnter() { return _collisionEnter; }
  Signal<const Collision2D&>& onCollisionStay() { return _collisionStay; }
  Signal<const Collision2D&>& onCollisionExit() { return _collisionExit; }
  Signal<Collider2D&>& onTriggerEnter() { return _triggerEnter; }
  Signal<Collider2D&>& onTriggerStay() { return _triggerStay; }
  Signal<Collider2D&>& onTriggerExit() { return _triggerExit; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class PhysicsWorld;
  friend class Collider2D;
  friend class Joint2D;
  friend class ContactTracker;

  // Makes the body now if it does not exist yet (a collider may need it first).
  // Null inside the physics step: then it is made right after the step.
  PhysicsBody* EnsureBody();
  // EnsureBody, then colliders enabled before the body existed move onto it.
  void CreateBodyAndTakeColliders();
  void Release(bool rebuildColliders);
  void WorldGone();
  void ApplyEnabled();
  void ApplyMass();
  std::vector<Collider2D*> AttachedColliders() const;

  RigidbodyType2D _bodyType = RigidbodyType2D::Dynamic;
  bool _simulated = true;
  float _mass = 1.0f;
  bool _useAutoMass = false;
  float _drag = 0.0f;
  float _angularDrag = 0.05f;
  float _gravityScale = 1.0f;
  bool _freezeRotation = false;
  std::optional<float> _inertiaOverride;
  std::optional<Vec2> _centerOverride;
  // Velocities asked for before the body exists.
  Vec2 _velocity;
  float _angularVelocity = 0;

  PhysicsWorld* _world = nullptr;
  PhysicsBody* _body = nullptr;  // owned by _world
  bool _enabledWanted = false;
  bool _releasing = false;

  Signal<const Collision2D&> _collisionEnter, _collisionStay, _collisionExit;
  Signal<Collider2D&> _triggerEnter, _triggerStay, _triggerExit;
};

}  // namespace rb
