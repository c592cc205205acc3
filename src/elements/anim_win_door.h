#pragma once

#include <string>

#include "platform/anim/skeleton_animation.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/type_builder.h"

namespace rb {

// The goal door's skeleton: idle open, idle locked, and the opening that settles
// into idle open. Sits beside a SkeletonAnimation on the same object.
class AnimWinDoor : public Component {
 public:
  static void Describe(TypeBuilder<AnimWinDoor>& t) {
    t.Field("_idleOpen", &AnimWinDoor::_idleOpen)
        .Field("_idleLock", &AnimWinDoor::_idleLock)
        .Field("_open", &AnimWinDoor::_open)
        .Field("_skin", &AnimWinDoor::_skin);
  }

  void IdleOpen();
  void IdleLock();
  void Open();

 protected:
  void Awake() override;

 private:
  void Play(const std::string& name, bool loop);

  std::string _idleOpen;
  std::string _idleLock;
  std::string _open;
  std::string _skin;
  Handle<SkeletonAnimation> _anim;
};

}  // namespace rb
