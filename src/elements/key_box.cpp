#include "elements/key_box.h"

#include "ball/player.h"
#include "platform/tween/transform_tweens.h"
#include "sound/sound_manager.h"

namespace rb {

void KeyBox::Start() {
  ItemGamePlay::Start();
  SpriteRenderer* picture = _key ? _key.Get() : GetComponent<SpriteRenderer>();
  if (!picture) return;
  // The goal key needs no id: without one it keeps its own picture, and that is no error.
  bool indexed = _keyId.value >= 0 && _keyId.value < static_cast<int>(_sprites.size());
  if (_keyWinDoor && !indexed) return;
  if (const ResourcePath* sprite = PictureForKey(_keyId, _sprites, typeName() + " \"" + gameObject().name + "\""))
    picture->SetSprite(sprite->path);
}

void KeyBox::Add() {
  Collider2D* touched = touchingCollider();
  Player* player = touched ? touched->gameObject().GetComponentInParent<Player>() : nullptr;
  if (auto* s = SoundManager::Instance()) s->Key();
  if (player) {
    if (_keyWinDoor) player->SetHasKeyWinPoint(true);
    else player->AddKey(_keyId.value);
  }
  DisableTrigger();
  // Fixed timing: the key's flight does not follow the pickup's _duration and _ease.
  DoMove(transform(), transform().position() + Vec3{0, 2, 0}, 1).SetEase(Ease::OutSine);
  DoScale(transform(), 0.0f, 1).SetEase(Ease::OutSine);
}

}  // namespace rb
