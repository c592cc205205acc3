/*
 * Looks the hinge up once in Awake, then gives it a motor direction and strength whenever a driver
 * calls SetHingeMotor; without a hinge that call does nothing.
 */
#include "elements/hingle_joint_2d_controller.h"

#include "platform/base/log.h"

namespace rb {

void HingleJoint2dController::Awake() {
  _hinge = HandleTo(GetComponent<HingeJoint2D>());
  if (!_hinge) Log::Error("HingleJoint2dController \"" + gameObject().name + "\" needs a HingeJoint2D on its object");
}

void HingleJoint2dController::SetHingeMotor(bool rotateLeft) {
  HingeJoint2D* hinge = _hinge.Get();
  if (!hinge) return;
  hinge->SetUseMotor(_useMotor);
  hinge->SetMotor({rotateLeft ? _motorSpeed : -_motorSpeed, _maxMotorSpeed});
}

}  // namespace rb
