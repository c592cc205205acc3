#pragma once

#include <string>

#include "core/signal.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/type_builder.h"

namespace rb {

// The cannon's skeleton: a one-shot shoot animation whose `_shootEvent` fires
// EventShoot (the moment the bullet leaves), then the looping idle. Skin "gun_01"
// marks a cannon the ball can destroy, "gun_02" one it cannot.
class AnimCannon : public Component {
 public:
  static constexpr const char* kSkinDestroyable = "gun_01";
  static constexpr const char* kSkinSolid = "gun_02";

  static void Describe(TypeBuilder<AnimCannon>& t) {
    t.Field("_shoot", &AnimCannon::_shoot)
        .Field("_idle", &AnimCannon::_idle)
        .Field("_skin", &AnimCannon::_skin)
        .Field("_shootEvent", &AnimCannon::_shootEvent);
  }

  void Shoot();
  void Idle();
  // Picks the skin for a cannon that can or cannot be destroyed and shows it at once.
  void SetSkin(bool canDestroy);
  void Skin1();
  void Skin2();
  const std::string& skin() const { return _skin; }

  // Fires when the shoot animation reaches its shoot event.
  Signal<>& EventShoot() { return _eventShoot; }

 protected:
  void Awake() override;

 private:
  void ApplySkin(const std::string& skin);

  std::string _shoot;
  std::string _idle;
  std::string _skin;
  std::string _shootEvent;
  Handle<SkeletonAnimation> _anim;
  Signal<> _eventShoot;
};

}  // namespace rb
