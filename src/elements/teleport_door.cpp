#include "elements/teleport_door.h"

#include <utility>

#include "elements/character_lookup.h"
#include "platform/base/log.h"
#include "platform/scene/game_object.h"
#include "sound/sound_manager.h"

namespace rb {

void TeleportDoor::Start() {
  Collider2D* door1 = _door1.Get();
  Collider2D* door2 = _door2.Get();
  if (!door1 || !door2) {
    Log::Error("TeleportDoor \"" + gameObject().name + "\" needs both _door1 and _door2 trigger colliders; it teleports nothing");
    return;
  }
  _pos1 = door1->transform().position() + _offset;
  _pos2 = door2->transform().position() + _offset;
  for (auto [col, door] : {std::pair{door1, Door::Door1}, std::pair{door2, Door::Door2}}) {
    Door which = door;  // clang 14 (the browser build) cannot capture a structured binding
    bag() += col->onTriggerEnter().Connect([this, which](Collider2D& other) {
      if (HasTag(other, "Player")) Enter(which, other);
    });
    bag() += col->onTriggerExit().Connect([this, which](Collider2D& other) {
      if (HasTag(other, "Player")) Exit(which);
    });
  }
}

void TeleportDoor::OnDestroy() { _use.Withdraw(); }

void TeleportDoor::Enter(Door which, Collider2D& other) {
  _objectTouch = other.gameObject().handle();
  _door = which;
  _use.Offer([this] { UseRemote(); });
}

void TeleportDoor::Exit(Door which) {
  // After a teleport the entry into the far door may arrive before the exit from the
  // near one; that exit must not take the button away from the ball now standing in a door.
  if (which != _door) return;
  _objectTouch = {};
  _door = Door::None;
  _use.Withdraw();
}

void TeleportDoor::UseRemote() {
  GameObject* ball = _objectTouch.Get();
  if (_door == Door::None || !ball) return;
  if (SoundManager* sound = SoundManager::Instance()) sound->Teleport();
  ball->transform().SetPosition(_door == Door::Door1 ? _pos2 : _pos1);
}

}  // namespace rb
