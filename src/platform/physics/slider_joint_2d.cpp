/*
 * Builds a Box2D prismatic joint from the stored angle, motor and limits and keeps it in line with
 * them. CreateNative reads the fields when the joint is made; afterwards motor and limit setters
 * go through Apply, which changes the live joint, while a new angle needs a new joint. Before a
 * joint exists, setters just store.
 */
#include "platform/physics/slider_joint_2d.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/box2d_bridge.h"

namespace rb {

void SliderJoint2D::Describe(TypeBuilder<SliderJoint2D>& t) {
  t.Inherit<Joint2D>()
      .Field("angle", &SliderJoint2D::_angle)
      .Field("useMotor", &SliderJoint2D::_useMotor)
      .Field("motor", &SliderJoint2D::_motor)
      .Field("useLimits", &SliderJoint2D::_useLimits)
      .Field("limits", &SliderJoint2D::_limits);
}

b2Joint* SliderJoint2D::CreateNative(b2World& world, b2Body* self, b2Body* connected, Vec2 anchorWorld,
                                     Vec2 connectedAnchorWorld) {
  float a = _angle * kDegToRad;
  // The angle is given in this body's frame, but the joint keeps its axis in body A's, so it goes
  // through world space. With this body turned 90 degrees, angle 0 points along world (0, 1).
  b2Vec2 axisWorld = self->GetWorldVector(b2Vec2(std::cos(a), std::sin(a)));
  b2PrismaticJointDef def;
  // The connected body is A, so a positive translation means this body has moved along the axis
  // relative to it.
  def.bodyA = connected;
  def.bodyB = self;
  def.localAnchorA = connected->GetLocalPoint(ToB2(connectedAnchorWorld));
  def.localAnchorB = self->GetLocalPoint(ToB2(anchorWorld));
  def.localAxisA = connected->GetLocalVector(axisWorld);
  def.localAxisA.Normalize();
  // The turn between the bodies at this moment is what the joint holds: 30 and 10 degrees keep a
  // difference of 20.
  def.referenceAngle = self->GetAngle() - connected->GetAngle();
  def.collideConnected = enableCollision();
  def.enableMotor = _useMotor;
  def.motorSpeed = _motor.motorSpeed;
  def.maxMotorForce = std::max(_motor.maxMotorTorque, 0.0f);
  def.enableLimit = _useLimits;
  // Box2D needs lower <= upper, so swapped limits are sorted: min 3 and max -1 become -1 to 3.
  def.lowerTranslation = std::min(_limits.min, _limits.max);
  def.upperTranslation = std::max(_limits.min, _limits.max);
  return world.CreateJoint(&def);
}

// Must set the same values as CreateNative, including the clamping and sorting. The final wake-up
// lets a resting body respond to a changed motor or limit.
void SliderJoint2D::Apply() {
  auto* joint = static_cast<b2PrismaticJoint*>(native());
  if (!joint) return;
  joint->EnableMotor(_useMotor);
  joint->SetMotorSpeed(_motor.motorSpeed);
  joint->SetMaxMotorForce(std::max(_motor.maxMotorTorque, 0.0f));
  joint->EnableLimit(_useLimits);
  joint->SetLimits(std::min(_limits.min, _limits.max), std::max(_limits.min, _limits.max));
  joint->GetBodyB()->SetAwake(true);
}

// The axis is fixed when a prismatic joint is created, so Apply could not carry this change.
void SliderJoint2D::SetAngle(float degrees) {
  _angle = degrees;
  Recreate();
}

void SliderJoint2D::SetUseMotor(bool useMotor) {
  _useMotor = useMotor;
  Apply();
}

void SliderJoint2D::SetMotor(JointMotor2D motor) {
  _motor = motor;
  Apply();
}

void SliderJoint2D::SetUseLimits(bool useLimits) {
  _useLimits = useLimits;
  Apply();
}

void SliderJoint2D::SetLimits(JointTranslationLimits2D limits) {
  _limits = limits;
  Apply();
}

// Zero also stands for having no joint.
float SliderJoint2D::jointTranslation() const {
  auto* joint = static_cast<b2PrismaticJoint*>(native());
  return joint ? joint->GetJointTranslation() : 0;
}

float SliderJoint2D::jointSpeed() const {
  auto* joint = static_cast<b2PrismaticJoint*>(native());
  return joint ? joint->GetJointSpeed() : 0;
}

}  // namespace rb
