/*
 * Manages the life of one Box2D joint from component callbacks. The joint is made once the
 * component is started, enabled and registered with a world, and both bodies exist; each of those
 * events leads to the same creation attempt, so their order does not matter. A missing body leaves
 * the joint pending, and the world retries it before a step. Box2D may also destroy the joint
 * along with a body, which blocks creation until a connected body is set again.
 */
#include "platform/physics/joint_2d.h"

#include "platform/base/log.h"
#include "platform/physics/box2d_bridge.h"
#include "platform/physics/physics_world.h"
#include "platform/scene/scene.h"

namespace rb {

void Joint2D::Describe(TypeBuilder<Joint2D>& t) {
  t.Field("connectedBody", &Joint2D::_connectedBody)
      .Field("anchor", &Joint2D::_anchor)
      .Field("connectedAnchor", &Joint2D::_connectedAnchor)
      .Field("autoConfigureConnectedAnchor", &Joint2D::_autoConfigureConnectedAnchor)
      .Field("enableCollision", &Joint2D::_enableCollision);
}

Joint2D::~Joint2D() { Release(); }

void Joint2D::Awake() {
  if (_world) return;
  _world = scene().Service<PhysicsWorld>();
  if (_world) _world->AddJoint(*this);
}

void Joint2D::Start() {
  _started = true;
  TryCreate();
}

void Joint2D::OnEnable() {
  _wanted = true;
  TryCreate();
}

void Joint2D::OnDisable() {
  _wanted = false;
  _pending = false;
  DestroyNative();
}

void Joint2D::OnDestroy() { Release(); }

void Joint2D::Release() {
  _wanted = false;
  DestroyNative();
  if (_world) _world->RemoveJoint(*this);
  _world = nullptr;
}

// Box2D frees the joint with its world, so the pointers are only dropped. A later Release then has
// nothing to touch.
void Joint2D::WorldGone() {
  _world = nullptr;
  _joint = nullptr;
}

// Called when Box2D removes the joint because a body died, not when DestroyNative removes it. The
// pointer is already dying and must not be destroyed again.
void Joint2D::NativeDestroyed() {
  _joint = nullptr;
  _pending = false;
  _broken = true;
}

void Joint2D::RetryPending() {
  if (_pending) TryCreate();
}

void Joint2D::Report(const std::string& problem) const {
  std::string type = typeName().empty() ? "Joint2D" : typeName();
  Log::Error(type + " on \"" + gameObject().name + "\": " + problem);
}

void Joint2D::TryCreate() {
  _pending = false;
  if (!_wanted || !_started || _joint || _broken || !_world) return;
  Rigidbody2D* own = GetComponent<Rigidbody2D>();
  if (!own) {
    Report("needs a Rigidbody2D on the same object; the joint is not made");
    return;
  }
  PhysicsBody* self = own->EnsureBody();
  b2Body* other = nullptr;
  Rigidbody2D* connected = _connectedBody.Get();
  if (connected) {
    PhysicsBody* body = connected->EnsureBody();
    other = body ? body->body : nullptr;
  } else if (!_connectedBody.path.empty()) {
    Report("connected body \"" + _connectedBody.path + "\" is missing; the joint is not made");
    return;
  } else {
    other = _world->groundBody();
  }
  // A body whose object has not been active yet; try again before each step.
  if (!self || !other) {
    _pending = true;
    return;
  }
  if (other == self->body) {
    Report("is connected to its own body; the joint is not made");
    return;
  }
  // Joints hold the bodies as they are now, so moves made by code this frame count.
  _world->PushPose(*self);
  if (connected) _world->PushPose(*connected->_body);
  Vec2 anchorWorld = FromB2(self->body->GetWorldPoint(ToB2(_anchor)));
  // With this body unrotated at (3, 0) and an anchor of (1, 0), the world anchor is (4, 0). A
  // connected body unrotated at (5, 0) then gets (-1, 0).
  if (_autoConfigureConnectedAnchor) _connectedAnchor = FromB2(other->GetLocalPoint(ToB2(anchorWorld)));
  Vec2 connectedWorld = FromB2(other->GetWorldPoint(ToB2(_connectedAnchor)));
  _joint = CreateNative(_world->native(), self->body, other, anchorWorld, connectedWorld);
  // Lets the destruction listener find this component from the Box2D joint.
  if (_joint) _joint->GetUserData().pointer = reinterpret_cast<uintptr_t>(this);
}

void Joint2D::DestroyNative() {
  if (_joint && _world) _world->native().DestroyJoint(_joint);
  _joint = nullptr;
}

void Joint2D::Recreate() {
  // Without a joint the new setting is just stored, and TryCreate reads it later.
  if (!_joint) return;
  DestroyNative();
  TryCreate();
}

void Joint2D::SetConnectedBody(Rigidbody2D* body) {
  // An empty path with no target means the world; a leftover path would be reported as a missing
  // body.
  _connectedBody.path.clear();
  _connectedBody.target = HandleTo(body);
  _broken = false;
  if (_joint) Recreate();
  else TryCreate();
}

void Joint2D::SetAnchor(Vec2 anchor) {
  _anchor = anchor;
  Recreate();
}

void Joint2D::SetConnectedAnchor(Vec2 anchor) {
  // While auto-configuration is on, creating the joint overwrites this value.
  _connectedAnchor = anchor;
  Recreate();
}

void Joint2D::SetAutoConfigureConnectedAnchor(bool autoConfigure) {
  _autoConfigureConnectedAnchor = autoConfigure;
  Recreate();
}

void Joint2D::SetEnableCollision(bool enable) {
  _enableCollision = enable;
  Recreate();
}

Vec2 Joint2D::reactionForce() const {
  if (!_joint || !_world) return {};
  // Box2D keeps impulses, and the inverse step time turns them into forces: 2 N·s over a 0.02 s
  // step reads as 100 N.
  return FromB2(_joint->GetReactionForce(1.0f / static_cast<float>(Time::kFixedDeltaTime)));
}

float Joint2D::reactionTorque() const {
  if (!_joint || !_world) return 0;
  return _joint->GetReactionTorque(1.0f / static_cast<float>(Time::kFixedDeltaTime));
}

}  // namespace rb
