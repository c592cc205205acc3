/*
 * Steers a physics ball from held controls in the fixed step and publishes its state after each
 * frame's update. Awake caches the body that FixedUpdate drives, and LateUpdate copies position,
 * jump count and ground state into the run report when there is one.
 */
#include "app/sandbox/sandbox_ball.h"

#include <cmath>

#include "platform/engine/run_report.h"
#include "platform/input/input_system.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/scene/scene.h"

namespace rb {

void SandboxBall::Describe(TypeBuilder<SandboxBall>& t) {
  t.Field("_torque", &SandboxBall::_torque)
      .Field("_push", &SandboxBall::_push)
      .Field("_jumpImpulse", &SandboxBall::_jumpImpulse)
      .Field("_maxSpeed", &SandboxBall::_maxSpeed)
      .Field("_groundProbe", &SandboxBall::_groundProbe)
      .Field("_groundMask", &SandboxBall::_groundMask);
}

void SandboxBall::Awake() { _body = GetComponent<Rigidbody2D>(); }

void SandboxBall::FixedUpdate() {
  auto* input = scene().Service<InputSystem>();
  auto* physics = scene().Service<PhysicsWorld>();
  if (!_body || !input || !physics) return;
  Vec2 at = transform().position().xy();
  _grounded = physics->Raycast(at, {0, -1}, _groundProbe, static_cast<std::uint32_t>(_groundMask)).has_value();
  float dir = (input->ControlHeld("right") ? 1.0f : 0.0f) - (input->ControlHeld("left") ? 1.0f : 0.0f);
  Vec2 v = _body->velocity();
  // Only speed along the pressed direction is limited: at v.x = 8 with a limit of 7, right adds
  // nothing, but left gives -8 and still brakes.
  if (dir != 0 && v.x * dir < _maxSpeed) {
    _body->AddTorque(-dir * _torque);
    _body->AddForce({dir * _push, 0});
  }
  bool jump = input->ControlHeld("jump");
  if (jump && !_jumpHeldLastStep && _grounded) {
    // Dropping vertical speed first makes each jump start from the impulse alone.
    _body->SetVelocity({v.x, 0});
    _body->AddForce({0, _jumpImpulse}, ForceMode2D::Impulse);
    ++_jumps;
  }
  // Remembered in the air too, so holding jump through a landing does not jump again.
  _jumpHeldLastStep = jump;
}

void SandboxBall::LateUpdate() {
  if (auto* report = scene().Service<RunReport>()) {
    Vec3 p = transform().position();
    report->Set("ball", {{"x", p.x}, {"y", p.y}, {"jumps", _jumps}, {"grounded", _grounded}});
  }
}

}  // namespace rb
