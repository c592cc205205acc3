/*
 * Turns left, right and jump input into forces on the ball's rigid body, and plays the glide to
 * the door. A jump clears the ground flag and starts a short delay; GroundTest sets the flag again
 * from two downward rays, and a pressed jump needs both the flag and an expired delay. Win takes
 * the body out of the simulation, then chains its tweens through completion callbacks. Components
 * are looked up and tested at each use, so a missing one just skips its step.
 */
#include "ball/player.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "ball/anim_ball_player.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/base/log.h"
#include "platform/physics/circle_collider_2d.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/particle_system.h"
#include "platform/scene/scene.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/value_tweens.h"

// The ball's rolling, jumping, ground test, falling face and the glide into the goal.

namespace rb {

namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr double kJumpDelay = 0.1;
// The two ground rays start this far left and right of the centre and reach this
// far past the radius.
constexpr float kRaySpread = 0.1f;
constexpr float kRaySkin = 0.05f;
constexpr float kFearSpeed = -100;
}  // namespace

void Player::OnPressLeft() {
  Rigidbody2D* rb = _rb2d.Get();
  if (!rb) return;
  rb->AddForce(-_force, _forceMode);
  // The setting is in degrees: 30 becomes about 0.52 rad, and multiplying by the inertia makes an
  // impulse change the spin by that many rad/s whatever the ball's inertia. Positive torque turns
  // counterclockwise, the way a ball rolls to the left.
  rb->AddTorque(_forceTorque * kDegToRad * rb->inertia(), _forceModeTorque);
}

void Player::OnPressRight() {
  Rigidbody2D* rb = _rb2d.Get();
  if (!rb) return;
  rb->AddForce(_force, _forceMode);
  rb->AddTorque(-(_forceTorque * kDegToRad * rb->inertia()), _forceModeTorque);
}

void Player::OnPressJump() {
  bool can = _onGround && !JumpDelayed();
  Log::Info(can ? "_onGround && !_delayTrue" : "_onGround && !_delayFalse");
  if (can) Jump(_forceJump);
}

void Player::JumpSpring() {
  // Unlike a pressed jump, a spring needs no ground contact, only an expired delay.
  if (!_rb2d || JumpDelayed()) return;
  Jump(_forceJumpSpring);
}

// A due time rather than a timer per jump: jumping allocates nothing.
bool Player::JumpDelayed() const { return _delaySet && !scene().gameTimers().Reached(_delayDue); }

void Player::Jump(Vec2 force) {
  _delayDue = scene().gameTimers().Now() + kJumpDelay;
  _delaySet = true;
  _onGround = false;
  // The delay and the cleared flag apply even when this returns without a push.
  if (_hasMaxJump) return;
  if (Rigidbody2D* rb = _rb2d.Get()) {
    // Clearing the vertical speed first makes the jump equally strong whether the ball was falling
    // or rising; the sideways speed is kept.
    rb->SetVelocity({rb->velocity().x, 0});
    rb->AddForce(force, _forceModeJump);
  }
}

void Player::GroundTest() {
  // The test only ever sets the flag: once on the ground, more rays learn nothing.
  if (_onGround) return;
  CircleCollider2D* col = _col.Get();
  auto* physics = scene().Service<PhysicsWorld>();
  if (!col || !physics) return;
  Vec2 scale = transform().lossyScale();
  // The rays start at the height of the centre, so they must cover the radius: radius 0.5 at scale
  // 1 gives 0.55. Absolute values keep a mirrored (negative) scale working.
  float r = col->radius() * std::max(std::abs(scale.x), std::abs(scale.y)) + kRaySkin;
  Vec2 at = transform().position().xy();
  auto mask = static_cast<std::uint32_t>(_layerMask);
  if (physics->Raycast({at.x - kRaySpread, at.y}, {0, -1}, r, mask) ||
      physics->Raycast({at.x + kRaySpread, at.y}, {0, -1}, r, mask))
    _onGround = true;
}

void Player::OnVelocity(Vec2 velocity) {
  AnimBallPlayer* anim = _animBall.Get();
  // Exactly -100 falls in neither branch and keeps the current face. Fear is called again on every
  // call below the limit, Idle just once on the way back.
  if (velocity.y < kFearSpeed) {
    _idleAnim = false;
    if (anim) anim->Fear();
  } else if (velocity.y > kFearSpeed && !_idleAnim) {
    _idleAnim = true;
    if (anim) anim->Idle();
  }
}

void Player::Win(Vec3 doorPos) {
  if (Rigidbody2D* rb = _rb2d.Get()) rb->SetSimulated(false);
  Transform& t = transform();
  _winMove = DoMove(t, {doorPos.x - 0.1f, doorPos.y - 0.55f, doorPos.z}, 0.8);
  bag() += _winMove.AsSubscription();
  bag() += DoRotate(t, 0, 0.7)
               .OnComplete([this, doorPos] {
                 if (AnimBallPlayer* anim = _animBall.Get()) anim->Happy();
                 // The first glide still has 0.1 s to run; two moves on one transform would fight.
                 _winMove.Kill();
                 bag() += DoMove(transform(), {doorPos.x - 0.1f, doorPos.y, doorPos.z}, 1.2)
                              .OnComplete([this] {
                                if (GameObject* eff = _effRevive.Get()) {
                                  eff->SetActive(true);
                                  for (auto* p : eff->GetComponentsInChildren<ParticleSystem>()) p->Play();
                                }
                                AnimBallPlayer* anim = _animBall.Get();
                                SkeletonAnimation* face = anim ? anim->Anim() : nullptr;
                                if (!face) return;
                                // The fade may outlive the face, so its callback holds a handle
                                // and looks the face up at each step.
                                Handle<SkeletonAnimation> faceHandle = HandleTo(face);
                                bag() += DoValue(*face, face->color().a, 0, 0.5, [faceHandle](float a) {
                                           if (SkeletonAnimation* f = faceHandle.Get())
                                             f->SetColor(f->color().WithAlpha(a));
                                         }).AsSubscription();
                              })
                              .AsSubscription();
               })
               .AsSubscription();
}

}  // namespace rb
