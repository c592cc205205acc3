/*
 * Copies a hinged wheel's spin into a slider joint's motor; Start sets the motor's force limit and
 * reports missing parts, and Update fetches both joints again each frame and leaves the motor
 * alone without them.
 */
#include "elements/bridge_roller.h"

#include "platform/base/log.h"
#include "platform/physics/rigidbody_2d.h"

namespace rb {

void BridgeRoller::Start() {
  _motor = JointMotor2D{0, kMaxMotorForce};
  HingeJoint2D* hinge = _hinge.Get();
  if (!hinge || !hinge->GetComponent<Rigidbody2D>() || !_slider.Get())
    Log::Error("BridgeRoller \"" + gameObject().name +
               "\" needs _hinge (a HingeJoint2D on the wheel's Rigidbody2D) and _slider (a SliderJoint2D "
               "on the deck); the bridge stays where it is");
}

void BridgeRoller::Update() {
  HingeJoint2D* hinge = _hinge.Get();
  SliderJoint2D* slider = _slider.Get();
  Rigidbody2D* wheel = hinge ? hinge->GetComponent<Rigidbody2D>() : nullptr;
  if (!wheel || !slider) return;
  // Set before the speed is read below, so the motor is worked out from the held turn.
  if (_autoMoveback) wheel->SetAngularVelocity(_speedMoveBack);
  _motor.motorSpeed = wheel->angularVelocity() * _speed;
  slider->SetMotor(_motor);
}

}  // namespace rb
