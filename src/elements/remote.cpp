/*
 * Runs a lever that commands a set of devices. Start settles the device list and connects the
 * zone, entering and leaving it offer and withdraw the use button, and each use sends `_state` and
 * then flips it.
 */
#include "elements/remote.h"

#include "ball/player.h"
#include "elements/character_lookup.h"
#include "platform/base/log.h"
#include "sound/sound_manager.h"

namespace rb {

void Remote::Start() {
  // An authored `_objectRemoteds` wins; `_remoteds` is only the fallback for an empty list.
  if (_objectRemoteds.empty()) Reload();
  _remoteds_2.Resolve(_objectRemoteds, gameObject().name);
  // Kept before any use can flip `_state`, because Revive returns to it.
  _startState = _state;
  ShowPicture();
  Collider2D* zone = _collider.Get();
  if (!zone) zone = GetComponent<Collider2D>();
  if (!zone) {
    Log::Error("Remote \"" + gameObject().name + "\" needs a trigger _collider; the ball cannot use it");
    return;
  }
  bag() += zone->onTriggerEnter().Connect([this](Collider2D& other) {
    if (!HasTag(other, "Player")) return;
    _use.Offer([this] { UseRemote(); });
    if (auto* ball = other.gameObject().GetComponentInParent<Player>()) ball->Laugh();
  });
  bag() += zone->onTriggerExit().Connect([this](Collider2D& other) {
    if (HasTag(other, "Player")) _use.Withdraw();
  });
}

// The offered callback holds `this`, so it must not outlive the lever.
void Remote::OnDestroy() { _use.Withdraw(); }

void Remote::Reload() {
  _objectRemoteds.clear();
  for (auto& device : _remoteds) {
    ObjectRemoted* d = device.Get();
    if (!d) continue;
    Ref<GameObject> ref;
    ref.path = device.path;
    ref.target = d->gameObject().handle();
    _objectRemoteds.push_back(std::move(ref));
  }
}

void Remote::UseRemote() {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound("sfx_lever", true);
  // Copied first, so the flip follows the command really sent even if a device changes `_state`
  // meanwhile. From State1, the devices get State1 and the lever then stands at State2.
  State sent = _state;
  _remoteds_2.Send(sent);
  StateRemote(sent);
}

void Remote::StateRemote(State state) {
  _state = Other(state);
  ShowPicture();
}

// Resets the lever alone; no command goes to the devices.
void Remote::Revive() {
  _state = _startState;
  ShowPicture();
}

void Remote::ShowPicture() {
  bool first = _state == State::State1;
  if (GameObject* t = _trans1.Get()) t->SetActive(first);
  if (GameObject* t = _trans2.Get()) t->SetActive(!first);
}

}  // namespace rb
