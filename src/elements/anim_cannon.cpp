/*
 * Plays the cannon's animations on track 0 and turns the skeleton's events into the component's
 * own signal. Awake finds the skeleton and connects to it; without one, the play calls do nothing.
 */
#include "elements/anim_cannon.h"

#include "platform/base/log.h"

namespace rb {

void AnimCannon::Awake() {
  _anim = HandleTo(GetComponent<SkeletonAnimation>());
  SkeletonAnimation* anim = _anim.Get();
  if (!anim) {
    Log::Error("AnimCannon \"" + gameObject().name + "\" has no SkeletonAnimation on its object");
    return;
  }
  anim->SetSkin(_skin);
  bag() += anim->onEvent().Connect([this](const AnimationEvent& event) {
    if (event.name == _shootEvent) _eventShoot.Emit();
  });
  // The name is checked so that only the end of the shot leads back to the idle.
  bag() += anim->onComplete().Connect([this](const std::string& name) {
    if (name == _shoot) Idle();
  });
}

void AnimCannon::Shoot() {
  if (SkeletonAnimation* anim = _anim.Get()) anim->SetAnimation(0, _shoot, false);
}

void AnimCannon::Idle() {
  if (SkeletonAnimation* anim = _anim.Get()) anim->SetAnimation(0, _idle, true);
}

void AnimCannon::SetSkin(bool canDestroy) { ApplySkin(canDestroy ? kSkinDestroyable : kSkinSolid); }

void AnimCannon::Skin1() { ApplySkin(kSkinDestroyable); }

void AnimCannon::Skin2() { ApplySkin(kSkinSolid); }

void AnimCannon::ApplySkin(const std::string& skin) {
  // Stored before the skeleton is looked up, so a skin chosen before Awake is still applied there.
  _skin = skin;
  SkeletonAnimation* anim = _anim.Get();
  if (!anim) return;
  anim->SetSkin(_skin);
  // The running animation applies again over the setup pose on the next update.
  anim->SetToSetupPose();
}

}  // namespace rb
