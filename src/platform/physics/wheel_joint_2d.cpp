/*
 * Builds a Box2D wheel joint between this body, the chassis, and the connected wheel, and keeps
 * its motor and spring in line with the stored settings. Motor changes and spring changes go to
 * the live joint through Apply; a new suspension angle replaces the joint. Speeds are degrees
 * outside and radians inside.
 */
#include "platform/physics/wheel_joint_2d.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/box2d_bridge.h"

namespace rb {

void WheelJoint2D::Describe(TypeBuilder<WheelJoint2D>& t) {
  t.Inherit<Joint2D>()
      .Field("suspension", &WheelJoint2D::_suspension)
      .Field("useMotor", &WheelJoint2D::_useMotor)
      .Field("motor", &WheelJoint2D::_motor);
}

b2Joint* WheelJoint2D::CreateNative(b2World& world, b2Body* self, b2Body* connected, Vec2 anchorWorld,
                                    Vec2 connectedAnchorWorld) {
  float a = _suspension.angle * kDegToRad;
  b2WheelJointDef def;
  // This body is A, the reverse of the slider joint. The suspension angle is already in its frame,
  // so the axis needs no conversion, and motor speed is the wheel's turn relative to the chassis.
  def.bodyA = self;
  def.bodyB = connected;
  def.localAnchorA = self->GetLocalPoint(ToB2(anchorWorld));
  def.localAnchorB = connected->GetLocalPoint(ToB2(connectedAnchorWorld));
  def.localAxisA = b2Vec2(std::cos(a), std::sin(a));
  def.collideConnected = enableCollision();
  def.enableMotor = _useMotor;
  def.motorSpeed = _motor.motorSpeed * kDegToRad;
  def.maxMotorTorque = std::max(_motor.maxMotorTorque, 0.0f);
  // Turns frequency and damping ratio into stiffness and damping using the masses of both bodies,
  // so the result holds for their masses at this moment.
  b2LinearStiffness(def.stiffness, def.damping, std::max(_suspension.frequency, 0.0f),
                    std::max(_suspension.dampingRatio, 0.0f), self, connected);
  return world.CreateJoint(&def);
}

void WheelJoint2D::Apply() {
  auto* joint = static_cast<b2WheelJoint*>(native());
  if (!joint) return;
  joint->EnableMotor(_useMotor);
  joint->SetMotorSpeed(_motor.motorSpeed * kDegToRad);
  joint->SetMaxMotorTorque(std::max(_motor.maxMotorTorque, 0.0f));
  float stiffness = 0, damping = 0;
  // Worked out afresh, so a mass changed since creation is taken in here, even when only the motor
  // was set.
  b2LinearStiffness(stiffness, damping, std::max(_suspension.frequency, 0.0f),
                    std::max(_suspension.dampingRatio, 0.0f), joint->GetBodyA(), joint->GetBodyB());
  joint->SetStiffness(stiffness);
  joint->SetDamping(damping);
  joint->GetBodyA()->SetAwake(true);
  joint->GetBodyB()->SetAwake(true);
}

void WheelJoint2D::SetSuspension(JointSuspension2D suspension) {
  // Compared before the assignment below overwrites the old angle. The axis cannot be changed on
  // an existing joint, while the spring can.
  bool axisChanged = suspension.angle != _suspension.angle;
  _suspension = suspension;
  if (axisChanged) Recreate();
  else Apply();
}

void WheelJoint2D::SetUseMotor(bool useMotor) {
  _useMotor = useMotor;
  Apply();
}

void WheelJoint2D::SetMotor(JointMotor2D motor) {
  _motor = motor;
  Apply();
}

float WheelJoint2D::jointTranslation() const {
  auto* joint = static_cast<b2WheelJoint*>(native());
  return joint ? joint->GetJointTranslation() : 0;
}

// Box2D gives the wheel's turn relative to the chassis in radians: a speed of pi reads as 180.
float WheelJoint2D::jointSpeed() const {
  auto* joint = static_cast<b2WheelJoint*>(native());
  return joint ? joint->GetJointAngularSpeed() * kRadToDeg : 0;
}

}  // namespace rb
