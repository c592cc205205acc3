/*
 * Steers a slider motor by giving it a signed speed, from one of two sources. Without
 * `_isRemoting`, Drive compares the position with the travel ends; with it, Start applies the
 * authored state and DoRemote each later command. Both end in SetSpeed, and DriveHinge passes the
 * direction to the hinge.
 */
#include "elements/slider_joint_2d_controller.h"

#include "platform/base/log.h"

namespace rb {

SliderJoint2D* SliderJoint2dController::Joint() const {
  if (SliderJoint2D* j = _joint2D.Get()) return j;
  return GetComponent<SliderJoint2D>();
}

void SliderJoint2dController::Awake() {
  SliderJoint2D* joint = Joint();
  if (!joint) {
    Log::Error("SliderJoint2dController \"" + gameObject().name + "\" needs a SliderJoint2D; it drives nothing");
    return;
  }
  if (_isRemoting) {
    // A remote slider waits with its motor off; only DoRemote switches it on, so on a Free axis it
    // is left off here.
    joint->SetMotor({0, _maxMotorSpeed});
    joint->SetUseMotor(false);
  }
}

void SliderJoint2dController::Start() {
  if (!_isRemoting || _axisMove == AxisMove::Free) return;
  DoRemote(_state == ObjectRemoted::State::Pos1 ? RemoteState::State1 : RemoteState::State2);
}

void SliderJoint2dController::SetSpeed(float speed, bool turnOn) {
  _speed = speed;
  SliderJoint2D* joint = Joint();
  if (!joint) return;
  // The sign flips here only: State1 with `_motorSpeed` 100 stores -100 and gives the motor 100.
  joint->SetMotor({-speed, _maxMotorSpeed});
  if (turnOn) joint->SetUseMotor(true);
}

void SliderJoint2dController::DriveHinge(bool rotateLeft) {
  if (!_controlOther) return;
  if (HingleJoint2dController* hinge = _hingle.Get()) hinge->SetHingeMotor(rotateLeft);
}

void SliderJoint2dController::DoRemote(RemoteState state) {
  if (!_isRemoting || _axisMove == AxisMove::Free) return;
  bool first = state == RemoteState::State1;
  SetSpeed(first ? -_motorSpeed : _motorSpeed, true);
  DriveHinge(!first);
}

void SliderJoint2dController::Drive() {
  if (_isRemoting || _axisMove == AxisMove::Free) return;
  Vec3 at = transform().position();
  if (_axisMove == AxisMove::X) {
    // Between the ends no branch runs, so the last direction holds.
    if (at.x <= _pos2.x) {
      SetSpeed(-_motorSpeed, false);
      DriveHinge(false);
    }
    if (at.x >= _pos1.x) {
      SetSpeed(_motorSpeed, false);
      DriveHinge(true);
    }
  } else {
    if (at.y >= _pos1.y) {
      SetSpeed(_motorSpeed, false);
      DriveHinge(false);
    }
    if (at.y <= _pos2.y) {
      SetSpeed(-_motorSpeed, false);
      DriveHinge(true);
    }
  }
}

}  // namespace rb
