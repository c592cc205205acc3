/*
 * Open acts once, guarded by _isOpen, and hands over to Anim, which plays the sound, slides the
 * leaf and switches the lock off when the slide completes.
 */
#include "elements/door_lock.h"

#include "platform/tween/transform_tweens.h"
#include "sound/sound_manager.h"

namespace rb {

void DoorLock::Awake() {
  ItemGamePlay::Awake();
  _posOpen = transform().position() + Vec3{0, -kSlide, 0};
}

void DoorLock::Open() {
  if (_isOpen) return;
  _isOpen = true;
  Anim();
}

void DoorLock::Anim() {
  if (auto* s = SoundManager::Instance()) s->OpenDoor();
  gameObject().SetActive(true);
  _posOpen = {0, -kSlide, 0};
  GameObject* door = _door.Get();
  Transform* leaf = door ? &door->transform() : nullptr;
  if (!leaf) {
    gameObject().SetActive(false);
    return;
  }
  leaf->SetLocalPosition({0, 0, 0});
  // The callback holds a handle instead of this, so a lock destroyed mid-slide is skipped.
  Handle<DoorLock> self = HandleTo(this);
  DoLocalMove(*leaf, _posOpen, _duration).SetEase(_ease).OnComplete([self] {
    if (DoorLock* lock = self.Get()) lock->gameObject().SetActive(false);
  });
}

}  // namespace rb
