#pragma once

#include <vector>

#include "elements/item_game_play.h"
#include "elements/key_id.h"
#include "platform/render/sprite_renderer.h"

namespace rb {

// A key lying in the level. An ordinary key adds one key of `_keyId` to the ball; the goal
// key (`_keyWinDoor`) only lets the locked goal door fire. Either way it then rises 2 units
// and shrinks away over 1 second.
class KeyBox : public ItemGamePlay {
 public:
  static void Describe(TypeBuilder<KeyBox>& t) {
    t.Inherit<ItemGamePlay>()
        .Field("_key", &KeyBox::_key)
        .Field("_keyId", &KeyBox::_keyId)
        .Field("_sprites", &KeyBox::_sprites)
        .Field("_keyWinDoor", &KeyBox::_keyWinDoor)
        .Field("_spriteKeyWin", &KeyBox::_spriteKeyWin);
  }

  int keyId() const { return _keyId.value; }
  bool keyWinDoor() const { return _keyWinDoor; }

 protected:
  void Start() override;
  void Add() override;

 private:
  Ref<SpriteRenderer> _key;  // the object's own renderer unless set
  KeyId _keyId;
  std::vector<ResourcePath> _sprites;  // one picture per key id
  bool _keyWinDoor = false;
  ResourcePath _spriteKeyWin;  // the goal key's picture; the template shows it
};

}  // namespace rb
