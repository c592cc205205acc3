#pragma once

#include <vector>

#include "elements/join_2d_controller.h"
#include "platform/physics/wheel_joint_2d.h"
#include "platform/scene/handle.h"

namespace rb {

// A cart on motor-driven wheels that turns round past either end of its travel:
// on X, left of _pos1.x it drives right and right of _pos2.x it drives left; on
// Y, below _pos1.y it turns the wheels the positive way and above _pos2.y the
// negative. Exactly at an end it keeps going, unlike the slider driver.
class WheelJoint2dController : public Join2dController {
 public:
  static void Describe(TypeBuilder<WheelJoint2dController>& t);

  float motorSpeed() const { return _motorSpeed; }
  // The speed the wheels are driven at now, degrees per second.
  float drivenSpeed() const { return _drivenSpeed; }

 protected:
  void Awake() override;
  void Drive() override;

 private:
  void SetSpeed(float speed);

  std::vector<Handle<WheelJoint2D>> _joint2D;  // every wheel joint of this object
  bool _useMotor = false;
  float _motorSpeed = 100;       // degrees per second
  float _maxMotorSpeed = 10000;  // the wheels' maximum motor torque, N·m
  float _drivenSpeed = 0;
};

}  // namespace rb
