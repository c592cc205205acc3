#pragma once

#include "core/subscription.h"
#include "core/vec.h"
#include "flow/i_object_revive.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/type_builder.h"

namespace rb {

// Where a platform rests, and putting it back there held still.
struct PlatformHome {
  Vec3 position;
  Vec3 euler;

  void Record(Transform& t);
  void Restore(Transform& t, Rigidbody2D* rb) const;
};

// A platform that falls `_delay` seconds after the ball lands on it and is back
// home 3 seconds later. Every landing schedules its own fall and return.
class DropPlatfrom : public Component, public IObjectRevive {
 public:
  static constexpr double kResetSeconds = 3.0;

  static void Describe(TypeBuilder<DropPlatfrom>& t) { t.Field("_delay", &DropPlatfrom::_delay); }

  void Revive() override;

 protected:
  void Start() override;

 private:
  void Fall();

  Handle<Collider2D> _col;
  Handle<Rigidbody2D> _rb;
  float _delay = 0.5f;
  PlatformHome _home;
};

// A platform that shakes while the ball touches it, crumbles `_delay` seconds after
// the last touch (the ball falls through) and re-forms at home 3 seconds after that.
class DropPlatfrom_2 : public Component, public IObjectRevive {
 public:
  static constexpr double kReappearSeconds = 3.0;
  static constexpr const char* kIdle = "1 idle";
  static constexpr const char* kLoop = "2 loop";
  static constexpr const char* kEnd = "3 end";
  static constexpr const char* kAppear = "4 appear";

  static void Describe(TypeBuilder<DropPlatfrom_2>& t) { t.Field("_delay", &DropPlatfrom_2::_delay); }

  void Idle();
  void Loop();
  void Disappear();
  void Appear();
  void Revive() override;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OnTouch();
  void Play(const char* name, bool loop);

  Handle<Collider2D> _col;
  Handle<Rigidbody2D> _rb;
  Handle<SkeletonAnimation> _anim;
  float _delay = 0.5f;
  PlatformHome _home;
  Subscription _observer;   // the vanish timer
  Subscription _observer2;  // the reappear timer
};

}  // namespace rb
