/*
 * Awake gathers the object's own wheel joints and starts them, and Drive then changes their
 * direction at the travel ends. Both go through SetSpeed, which gives every wheel the same motor.
 */
#include "elements/wheel_joint_2d_controller.h"

namespace rb {

void WheelJoint2dController::Describe(TypeBuilder<WheelJoint2dController>& t) {
  t.Inherit<Join2dController>()
      .Field("_useMotor", &WheelJoint2dController::_useMotor)
      .Field("_motorSpeed", &WheelJoint2dController::_motorSpeed)
      .Field("_maxMotorSpeed", &WheelJoint2dController::_maxMotorSpeed);
}

// What the template editor would have written into the wheels.
void WheelJoint2dController::Awake() {
  _joint2D.clear();
  for (WheelJoint2D* wheel : gameObject().GetComponents<WheelJoint2D>()) {
    _joint2D.push_back(HandleTo(wheel));
    wheel->SetUseMotor(_useMotor);
  }
  // Must follow the loop, since SetSpeed reaches only the wheels already listed.
  SetSpeed(_motorSpeed);
}

void WheelJoint2dController::Drive() {
  Vec2 at = transform().position().xy();
  switch (_axisMove) {
    case AxisMove::X:
      // Here `_pos1` is the lower end. With ends -2 and 2 and speed 100, -2.1 sets -100, which
      // holds until x passes 2.
      if (at.x < _pos1.x) SetSpeed(-_motorSpeed);
      if (at.x > _pos2.x) SetSpeed(_motorSpeed);
      break;
    case AxisMove::Y:
      // The signs are the reverse of those for X.
      if (at.y < _pos1.y) SetSpeed(_motorSpeed);
      if (at.y > _pos2.y) SetSpeed(-_motorSpeed);
      break;
    case AxisMove::Free:
      break;
  }
}

void WheelJoint2dController::SetSpeed(float speed) {
  _drivenSpeed = speed;
  for (auto& handle : _joint2D)
    if (WheelJoint2D* wheel = handle.Get()) wheel->SetMotor({speed, _maxMotorSpeed});
}

}  // namespace rb
