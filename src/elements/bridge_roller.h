#pragma once

#include "platform/physics/hinge_joint_2d.h"
#include "platform/physics/joint_settings_2d.h"
#include "platform/physics/slider_joint_2d.h"
#include "platform/scene/component.h"
#include "platform/scene/object_ref.h"
#include "platform/scene/type_builder.h"

namespace rb {

// A bridge deck on a slider driven by a wheel on a hinge: every frame the slider's
// motor runs at the wheel's turn (degrees per second) times `_speed` (units per second
// per degree per second), so the ball rolling the wheel pushes the deck out or back.
// With `_autoMoveback` the wheel is held turning at `_speedMoveBack` degrees per
// second, and the deck creeps with it.
class BridgeRoller : public Component {
 public:
  static constexpr float kMaxMotorForce = 1000;  // newtons

  static void Describe(TypeBuilder<BridgeRoller>& t) {
    t.Field("_hinge", &BridgeRoller::_hinge)
        .Field("_slider", &BridgeRoller::_slider)
        .Field("_speed", &BridgeRoller::_speed)
        .Field("_autoMoveback", &BridgeRoller::_autoMoveback)
        .Field("_speedMoveBack", &BridgeRoller::_speedMoveBack);
  }

 protected:
  void Start() override;
  void Update() override;

 private:
  Ref<HingeJoint2D> _hinge;
  Ref<SliderJoint2D> _slider;
  JointMotor2D _motor;
  float _speed = 1;
  bool _autoMoveback = false;
  float _speedMoveBack = -0.2f;
};

}  // namespace rb
