#pragma once

#include "core/vec.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/scene/component.h"
#include "platform/scene/object_ref.h"
#include "platform/scene/type_builder.h"

class b2Body;
class b2Joint;
class b2World;

namespace rb {

class PhysicsWorld;

// Base of the 2D joints between the Rigidbody2D on this object and connectedBody
// (an object path in templates; empty joins the world itself). The Box2D joint
// is made at Start once both bodies exist, removed while disabled, and gone for
// good when either body is destroyed. `anchor` is in this body's frame;
// `connectedAnchor` in the connected body's (world space when joined to the
// world) and, with autoConfigureConnectedAnchor, is placed on the anchor.
class Joint2D : public Component {
 public:
  ~Joint2D() override;

  static void Describe(TypeBuilder<Joint2D>& t);

  Rigidbody2D* connectedBody() const { return _connectedBody.Get(); }
  void SetConnectedBody(Rigidbody2D* body);
  Vec2 anchor() const { return _anchor; }
  void SetAnchor(Vec2 anchor);
  Vec2 connectedAnchor() const { return _connectedAnchor; }
  void SetConnectedAnchor(Vec2 anchor);
  bool autoConfigureConnectedAnchor() const { return _autoConfigureConnectedAnchor; }
  void SetAutoConfigureConnectedAnchor(bool autoConfigure);
  // Whether the two joined bodies collide with each other.
  bool enableCollision() const { return _enableCollision; }
  void SetEnableCollision(bool enable);

  bool IsCreated() const { return _joint != nullptr; }
  // What the joint pushed with in the last step: newtons, and N·m.
  Vec2 reactionForce() const;
  float reactionTorque() const;

 protected:
  Joint2D() = default;
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Makes the Box2D joint; anchors are given in world space, bodies are distinct.
  virtual b2Joint* CreateNative(b2World& world, b2Body* self, b2Body* connected, Vec2 anchorWorld,
                                Vec2 connectedAnchorWorld) = 0;
  b2Joint* native() const { return _joint; }
  // Remakes the joint after a change its Box2D form cannot take live.
  void Recreate();

 private:
  friend class PhysicsWorld;
  friend class JointDestructionListener;

  void TryCreate();
  void DestroyNative();
  void Release();
  void WorldGone();
  void RetryPending();
  void NativeDestroyed();
  void Report(const std::string& problem) const;

  Ref<Rigidbody2D> _connectedBody;
  Vec2 _anchor;
  Vec2 _connectedAnchor;
  bool _autoConfigureConnectedAnchor = true;
  bool _enableCollision = false;

  PhysicsWorld* _world = nullptr;
  b2Joint* _joint = nullptr;
  bool _started = false;
  bool _wanted = false;
  bool _pending = false;  // waiting for a body to exist
  bool _broken = false;   // a body it held was destroyed
};

}  // namespace rb
