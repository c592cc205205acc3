#pragma once

#include "elements/hingle_joint_2d_controller.h"
#include "elements/i_object_remoted.h"
#include "elements/join_2d_controller.h"
#include "elements/object_remoted.h"
#include "platform/physics/slider_joint_2d.h"
#include "platform/scene/object_ref.h"
#include "platform/scene/type_builder.h"

namespace rb {

// Drives the slider joint of its object along X or Y. Self-driven, it turns its
// motor round at the travel ends (`_pos1` the upper, `_pos2` the lower); with
// `_isRemoting` it holds the last command's direction instead. A positive
// `_motorSpeed` runs towards `_pos2`. Can turn a hinge (`_hingle`) along with it.
class SliderJoint2dController : public Join2dController, public IObjectRemoted {
 public:
  static void Describe(TypeBuilder<SliderJoint2dController>& t) {
    t.Inherit<Join2dController>()
        .Field("_joint2D", &SliderJoint2dController::_joint2D)
        .Field("_useMotor", &SliderJoint2dController::_useMotor)
        .Field("_motorSpeed", &SliderJoint2dController::_motorSpeed)
        .Field("_maxMotorSpeed", &SliderJoint2dController::_maxMotorSpeed)
        .Field("_usedLimit", &SliderJoint2dController::_usedLimit)
        .Field("_range", &SliderJoint2dController::_range)
        .Field("_limitDown", &SliderJoint2dController::_limitDown)
        .Field("_limitUp", &SliderJoint2dController::_limitUp)
        .Field("_controlOther", &SliderJoint2dController::_controlOther)
        .Field("_hingle", &SliderJoint2dController::_hingle)
        .Field("_isRemoting", &SliderJoint2dController::_isRemoting)
        .Field("_state", &SliderJoint2dController::_state);
  }

  void DoRemote(RemoteState state) override;

  // The speed the motor was last given, in the sense of `_motorSpeed`.
  float speed() const { return _speed; }

 protected:
  void Awake() override;
  void Start() override;
  void Drive() override;

 private:
  // Positive runs towards _pos2; the joint's own axis points the other way.
  void SetSpeed(float speed, bool turnOn);
  void DriveHinge(bool rotateLeft);
  SliderJoint2D* Joint() const;

  Ref<SliderJoint2D> _joint2D;
  bool _useMotor = false;
  float _motorSpeed = 100;
  float _maxMotorSpeed = 10000;
  bool _usedLimit = false;
  float _range = 2;
  float _limitDown = -2.2f;
  float _limitUp = 2.2f;
  bool _controlOther = false;
  Ref<HingleJoint2dController> _hingle;
  bool _isRemoting = false;
  ObjectRemoted::State _state = ObjectRemoted::State::Pos1;
  float _speed = 0;
};

}  // namespace rb
