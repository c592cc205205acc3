#pragma once

#include "platform/physics/hinge_joint_2d.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/type_builder.h"

namespace rb {

// A motorised hinge on the same object, turned by a slider driver; it does nothing
// by itself. Speeds in degrees per second, the maximum torque in N·m.
class HingleJoint2dController : public Component {
 public:
  static void Describe(TypeBuilder<HingleJoint2dController>& t) {
    t.Field("_controlByOther", &HingleJoint2dController::_controlByOther)
        .Field("_useMotor", &HingleJoint2dController::_useMotor)
        .Field("_motorSpeed", &HingleJoint2dController::_motorSpeed)
        .Field("_maxMotorSpeed", &HingleJoint2dController::_maxMotorSpeed);
  }

  // Left is counter-clockwise (+_motorSpeed); the motor runs only when _useMotor.
  void SetHingeMotor(bool rotateLeft);

 protected:
  void Awake() override;

 private:
  Handle<HingeJoint2D> _hinge;
  bool _controlByOther = false;
  bool _useMotor = false;
  float _motorSpeed = 10;
  float _maxMotorSpeed = 10000;
};

}  // namespace rb
