#pragma once

#include "elements/box_lock.h"

namespace rb {

// A locked door: opened, its leaf (`_door`) slides 2.5 units down over `_duration` seconds
// with `_ease`, still solid, and then the whole lock is gone.
class DoorLock : public BoxLock {
 public:
  static constexpr float kSlide = 2.5f;  // world units the leaf slides down

  static void Describe(TypeBuilder<DoorLock>& t) {
    t.Inherit<BoxLock>().Field("_posOpen", &DoorLock::_posOpen).Field("_door", &DoorLock::_door);
  }

  void Open() override;
  void Anim();

 protected:
  void Awake() override;

 private:
  Vec3 _posOpen;
  Ref<GameObject> _door;  // the sliding leaf, a child of the lock
};

}  // namespace rb
