/*
 * Turns the spin of the first hinge's body into a change of the second hinge's upper angle limit,
 * which _limit carries from one physics step to the next.
 */
#include "elements/hinge_joint_2d_map9.h"

#include <algorithm>

#include "platform/physics/rigidbody_2d.h"

namespace rb {

void HingeJoint2dMap9::Describe(TypeBuilder<HingeJoint2dMap9>& t) {
  t.Field("_joint2D_1", &HingeJoint2dMap9::_joint2D_1)
      .Field("_joint2D_2", &HingeJoint2dMap9::_joint2D_2)
      .Field("_speed", &HingeJoint2dMap9::_speed);
}

void HingeJoint2dMap9::Start() {
  _motor = {0, 1000};
  _limit = {kLowest, kHighest};
}

void HingeJoint2dMap9::FixedUpdate() {
  HingeJoint2D* first = _joint2D_1.Get();
  HingeJoint2D* second = _joint2D_2.Get();
  if (!first || !second) return;
  Rigidbody2D* body = first->GetComponent<Rigidbody2D>();
  _motor.motorSpeed = body ? body->angularVelocity() * _speed : 0;
  // With _speed 0.01, a spin of -100 adds -1 + 0.05, so a limit of 0 drops to -0.95; at -5 the
  // creep just cancels the push.
  _limit.max = std::clamp(_limit.max + _motor.motorSpeed + kCreep, kLowest, kHighest);
  second->SetLimits(_limit);
}

}  // namespace rb
