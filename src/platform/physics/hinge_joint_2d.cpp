/*
 * Maps the hinge settings, kept in degrees, onto a Box2D revolute joint, which works in radians.
 * The settings live in this component: creation reads them all, and a setter stores its value and
 * then pushes the whole set to the joint if there is one. Settings changed before the joint exists
 * therefore take effect when it is made.
 */
#include "platform/physics/hinge_joint_2d.h"

#include <algorithm>

#include "platform/physics/box2d_bridge.h"

namespace rb {

void HingeJoint2D::Describe(TypeBuilder<HingeJoint2D>& t) {
  t.Inherit<Joint2D>()
      .Field("useMotor", &HingeJoint2D::_useMotor)
      .Field("motor", &HingeJoint2D::_motor)
      .Field("useLimits", &HingeJoint2D::_useLimits)
      .Field("limits", &HingeJoint2D::_limits);
}

b2Joint* HingeJoint2D::CreateNative(b2World& world, b2Body* self, b2Body* connected, Vec2 anchorWorld,
                                    Vec2 connectedAnchorWorld) {
  b2RevoluteJointDef def;
  // Box2D measures body B against body A, so this order gives the angle and motor speed their
  // sign.
  def.bodyA = connected;
  def.bodyB = self;
  def.localAnchorA = connected->GetLocalPoint(ToB2(connectedAnchorWorld));
  def.localAnchorB = self->GetLocalPoint(ToB2(anchorWorld));
  // The present angle difference becomes zero. With this body at 30 degrees and the other at 10,
  // the reference is 20; turning this body to 50 then reads as 20. Remaking the joint sets a new
  // zero.
  def.referenceAngle = self->GetAngle() - connected->GetAngle();
  def.collideConnected = enableCollision();
  def.enableMotor = _useMotor;
  def.motorSpeed = _motor.motorSpeed * kDegToRad;
  def.maxMotorTorque = std::max(_motor.maxMotorTorque, 0.0f);
  def.enableLimit = _useLimits;
  // Swapped limits in content would trip Box2D; take them in either order.
  def.lowerAngle = std::min(_limits.min, _limits.max) * kDegToRad;
  def.upperAngle = std::max(_limits.min, _limits.max) * kDegToRad;
  return world.CreateJoint(&def);
}

// Changes the live joint instead of remaking it, which keeps its reference angle.
void HingeJoint2D::Apply() {
  auto* joint = static_cast<b2RevoluteJoint*>(native());
  if (!joint) return;
  joint->EnableMotor(_useMotor);
  joint->SetMotorSpeed(_motor.motorSpeed * kDegToRad);
  joint->SetMaxMotorTorque(std::max(_motor.maxMotorTorque, 0.0f));
  joint->EnableLimit(_useLimits);
  float lower = std::min(_limits.min, _limits.max) * kDegToRad;
  float upper = std::max(_limits.min, _limits.max) * kDegToRad;
  joint->SetLimits(lower, upper);
  // A sleeping body would not respond to the new motor or limits.
  joint->GetBodyB()->SetAwake(true);
}

void HingeJoint2D::SetUseMotor(bool useMotor) {
  _useMotor = useMotor;
  Apply();
}

void HingeJoint2D::SetMotor(JointMotor2D motor) {
  _motor = motor;
  Apply();
}

void HingeJoint2D::SetUseLimits(bool useLimits) {
  _useLimits = useLimits;
  Apply();
}

void HingeJoint2D::SetLimits(JointAngleLimits2D limits) {
  _limits = limits;
  Apply();
}

float HingeJoint2D::jointAngle() const {
  auto* joint = static_cast<b2RevoluteJoint*>(native());
  return joint ? joint->GetJointAngle() * kRadToDeg : 0;
}

float HingeJoint2D::jointSpeed() const {
  auto* joint = static_cast<b2RevoluteJoint*>(native());
  return joint ? joint->GetJointSpeed() * kRadToDeg : 0;
}

}  // namespace rb
