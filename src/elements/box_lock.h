#pragma once

#include <vector>

#include "elements/item_game_play.h"
#include "elements/key_id.h"
#include "platform/render/sprite_renderer.h"

namespace rb {

// A locked box. Each touch by the ball asks it for a key of `_keyId`; when it has one,
// the lock opens (Open) and uses that key up. A box releases `_spawn` and goes away;
// ChestKey and DoorLock open in their own way. Opened locks stay open on revive.
class BoxLock : public ItemGamePlay {
 public:
  static constexpr float kSpawnSpacing = 0.4f;  // world units between released objects
  static constexpr float kSpawnHeight = 1;      // world units above the lock
  static constexpr double kPunchSeconds = 0.5;  // released objects cannot be touched meanwhile

  static void Describe(TypeBuilder<BoxLock>& t) {
    t.Inherit<ItemGamePlay>()
        .Field("_keyId", &BoxLock::_keyId)
        .Field("_spawn", &BoxLock::_spawn)
        .Field("_key", &BoxLock::_key)
        .Field("_sprites", &BoxLock::_sprites);
  }

  int keyId() const { return _keyId.value; }
  bool isOpen() const { return _isOpen; }

  virtual void Open();

 protected:
  void Start() override;
  // A lock gives nothing; the ball's touches are handled in OnBallContact.
  void Add() override {}

  void OnDestroy() override;
  // Releases each `_spawn` side by side above the lock, untouchable during its punch.
  void InstantiateObject();
  // Shows the picture of `_keyId` in `_key`; a bad id keeps the template's picture.
  void ShowKeyPicture();

  KeyId _keyId;
  std::vector<ResourcePath> _spawn;
  Ref<SpriteRenderer> _key;
  std::vector<ResourcePath> _sprites;
  bool _isOpen = false;

 private:
  void OnBallContact(Collider2D& ball);
  // Builds what the lock releases at Start, switched off: opening then builds nothing.
  void ReadyReleased();
  Handle<GameObject> _waiting;  // a switched-off root holding them until the lock opens
  std::vector<Handle<GameObject>> _released;  // by `_spawn` index; empty when it did not build
};

}  // namespace rb
