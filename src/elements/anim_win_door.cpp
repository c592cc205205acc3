/*
 * Plays the door's animations on track 0, after Awake has found the skeleton and set its skin.
 * Without a skeleton each play call does nothing.
 */
#include "elements/anim_win_door.h"

#include "platform/base/log.h"

namespace rb {

void AnimWinDoor::Awake() {
  _anim = HandleTo(GetComponent<SkeletonAnimation>());
  SkeletonAnimation* anim = _anim.Get();
  if (!anim) {
    Log::Error("AnimWinDoor \"" + gameObject().name + "\" has no SkeletonAnimation on its object");
    return;
  }
  anim->SetSkin(_skin);
  // Only the end of the opening starts the open idle; other completions are ignored.
  bag() += anim->onComplete().Connect([this](const std::string& name) {
    if (name == _open) IdleOpen();
  });
}

void AnimWinDoor::IdleOpen() { Play(_idleOpen, true); }

void AnimWinDoor::IdleLock() { Play(_idleLock, true); }

void AnimWinDoor::Open() { Play(_open, false); }

void AnimWinDoor::Play(const std::string& name, bool loop) {
  if (SkeletonAnimation* anim = _anim.Get()) anim->SetAnimation(0, name, loop);
}

}  // namespace rb
