#pragma once

#include "platform/physics/hinge_joint_2d.h"
#include "platform/physics/joint_settings_2d.h"
#include "platform/scene/object_ref.h"

namespace rb {

// Two coupled hinges: while the first one's body turns the negative way it
// pushes the second hinge's upper limit down, and the limit creeps back to 0 by
// 0.05 degrees every physics step. The upper limit stays within -50..0 degrees.
class HingeJoint2dMap9 : public Component {
 public:
  static constexpr float kLowest = -50;
  static constexpr float kHighest = 0;
  static constexpr float kCreep = 0.05f;  // degrees per step

  static void Describe(TypeBuilder<HingeJoint2dMap9>& t);

  const JointAngleLimits2D& limit() const { return _limit; }

 protected:
  void Start() override;
  void FixedUpdate() override;

 private:
  Ref<HingeJoint2D> _joint2D_1;
  Ref<HingeJoint2D> _joint2D_2;
  JointMotor2D _motor;  // holds a speed only; never given to a joint
  float _speed = 0.01f;
  JointAngleLimits2D _limit;  // degrees
};

}  // namespace rb
