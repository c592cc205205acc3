/*
 * Two platforms that give way after the ball touches them and come back on the scene's game
 * timers. Both record their resting pose in Start and return to it through PlatformHome::Restore,
 * called from a timer or from Revive. DropPlatfrom falls by making its body dynamic, while
 * DropPlatfrom_2 takes its body out of the simulation and shows the change with animations.
 */
#include "elements/drop_platfrom.h"

#include <string>

#include "elements/character_lookup.h"
#include "platform/base/log.h"
#include "platform/physics/collision_2d.h"
#include "platform/scene/scene.h"

namespace rb {

namespace {

bool IsBall(const Collision2D& c) { return c.collider && HasTag(*c.collider, "Player"); }

}  // namespace

void PlatformHome::Record(Transform& t) {
  position = t.position();
  euler = t.eulerAngles();
}

void PlatformHome::Restore(Transform& t, Rigidbody2D* rb) const {
  if (rb) {
    // Kinematic stops gravity from acting, but such a body still moves at its velocity, so the
    // speeds left from the fall are zeroed too.
    rb->SetBodyType(RigidbodyType2D::Kinematic);
    rb->SetVelocity({0, 0});
    rb->SetAngularVelocity(0);
  }
  t.SetPosition(position);
  t.SetEulerAngles(euler);
}

void DropPlatfrom::Start() {
  _home.Record(transform());
  _col = HandleTo(GetComponent<Collider2D>());
  _rb = HandleTo(GetComponent<Rigidbody2D>());
  Collider2D* col = _col.Get();
  if (!col || !_rb.Get()) {
    Log::Error("DropPlatfrom \"" + gameObject().name + "\" needs a Collider2D and a Rigidbody2D; it never falls");
    return;
  }
  bag() += col->onCollisionEnter().Connect([this](const Collision2D& c) {
    // With the default delay, landings at 0 and 0.2 s cause falls at 0.5 and 0.7 s and returns at
    // 3.5 and 3.7 s.
    if (IsBall(c)) bag() += scene().gameTimers().After(_delay, [this] { Fall(); });
  });
}

void DropPlatfrom::Fall() {
  if (Rigidbody2D* rb = _rb.Get()) rb->SetBodyType(RigidbodyType2D::Dynamic);
  bag() += scene().gameTimers().After(kResetSeconds, [this] { Revive(); });
}

// Timers already running are left to fire.
void DropPlatfrom::Revive() { _home.Restore(transform(), _rb.Get()); }

void DropPlatfrom_2::Awake() {
  _col = HandleTo(GetComponent<Collider2D>());
  _rb = HandleTo(GetComponent<Rigidbody2D>());
  _anim = HandleTo(gameObject().GetComponentInChildren<SkeletonAnimation>());
  if (SkeletonAnimation* anim = _anim.Get()) {
    bag() += anim->onComplete().Connect([this](const std::string& name) {
      // Only the end of the appear animation leads back to idling; completions of the others are
      // ignored.
      if (name.find(kAppear) != std::string::npos) Idle();
    });
  }
}

void DropPlatfrom_2::Start() {
  _home.Record(transform());
  Collider2D* col = _col.Get();
  Rigidbody2D* rb = _rb.Get();
  if (!col || !rb) {
    Log::Error("DropPlatfrom_2 \"" + gameObject().name + "\" needs a Collider2D and a Rigidbody2D; it never crumbles");
    return;
  }
  rb->SetSimulated(true);
  bag() += col->onCollisionEnter().Connect([this](const Collision2D& c) {
    if (IsBall(c)) OnTouch();
  });
}

// Each touch restarts both timers, so a bouncing ball keeps the platform shaking.
void DropPlatfrom_2::OnTouch() {
  Loop();
  TimerQueue& timers = scene().gameTimers();
  _observer = timers.After(_delay, [this] {
    Disappear();
    // Out of the simulation the body has no contacts, so the ball drops through and no new touch
    // can restart the timers.
    if (Rigidbody2D* rb = _rb.Get()) rb->SetSimulated(false);
  });
  // Counted from the touch, not from the vanishing: 0.5 + 3 = 3.5 s by default.
  _observer2 = timers.After(_delay + kReappearSeconds, [this] {
    Appear();
    Rigidbody2D* rb = _rb.Get();
    if (rb) rb->SetSimulated(true);
    _home.Restore(transform(), rb);
  });
}

void DropPlatfrom_2::Play(const char* name, bool loop) {
  if (SkeletonAnimation* anim = _anim.Get()) anim->SetAnimation(0, name, loop);
}

void DropPlatfrom_2::Idle() { Play(kIdle, true); }
void DropPlatfrom_2::Loop() { Play(kLoop, true); }
void DropPlatfrom_2::Disappear() { Play(kEnd, false); }
void DropPlatfrom_2::Appear() { Play(kAppear, false); }

// A vanished platform stays passable until its reappear timer fires.
void DropPlatfrom_2::Revive() { _home.Restore(transform(), _rb.Get()); }

void DropPlatfrom_2::OnDestroy() {
  // Both callbacks capture this, so they must not outlive the component.
  _observer.Dispose();
  _observer2.Dispose();
}

}  // namespace rb
