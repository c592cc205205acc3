#pragma once

#include "platform/scene/component.h"
#include "platform/scene/type_builder.h"

namespace rb {

class Rigidbody2D;

// The sandbox's ball: rolled by torque and a push, jumps with an impulse when a
// short ray finds ground under it. Forces in newtons, torque in N·m.
class SandboxBall : public Component {
 public:
  float _torque = 6.0f;
  float _push = 4.0f;
  float _jumpImpulse = 5.0f;
  float _maxSpeed = 7.0f;
  float _groundProbe = 0.6f;   // ray length from the centre, world units
  int _groundMask = ~(1 << 8);  // every layer but the ball's own

  static void Describe(TypeBuilder<SandboxBall>& t);

  bool grounded() const { return _grounded; }
  int jumps() const { return _jumps; }

 protected:
  void Awake() override;
  void FixedUpdate() override;
  void LateUpdate() override;

 private:
  Rigidbody2D* _body = nullptr;
  bool _grounded = false;
  bool _jumpHeldLastStep = false;
  int _jumps = 0;
};

}  // namespace rb
