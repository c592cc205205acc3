/*
 * Turns two door leaves between two stored poses, with one tween for each leaf. Start poses the
 * leaves from _state, Move replaces running turns with new ones towards the commanded pose, and
 * Revive stops them and resets the leaves. Move does not write _state, so that field keeps the
 * starting pose for Revive.
 */
#include "elements/door_remoted_3.h"

#include "platform/base/log.h"
#include "platform/tween/transform_tweens.h"
#include "sound/sound_manager.h"

namespace rb {

void DoorRemoted_3::Start() {
  if (!_part1.Get() || !_part2.Get()) {
    Log::Error("DoorRemoted_3 \"" + gameObject().name + "\" needs both leaves, _part1 and _part2");
  }
  bool first = _state == State::Pos1;
  if (GameObject* p = _part1.Get()) p->transform().SetLocalEulerAngles(first ? _rotatePart1_1 : _rotatePart1_2);
  if (GameObject* p = _part2.Get()) p->transform().SetLocalEulerAngles(first ? _rotatePart2_1 : _rotatePart2_2);
}

void DoorRemoted_3::KillTweens() {
  _tween.Kill();
  _tween2.Kill();
}

void DoorRemoted_3::OnDestroy() { KillTweens(); }

void DoorRemoted_3::Move(RemoteState state) {
  bool first = state == RemoteState::State1;
  // Values other than the two states are dropped before the running turns are killed.
  if (!first && state != RemoteState::State2) return;
  KillTweens();
  auto turn = [this](GameObject* leaf, Vec3 to) {
    // A missing leaf gives an empty handle, and the other leaf still turns.
    if (!leaf) return TweenHandle{};
    TweenHandle t = DoLocalRotate(leaf->transform(), to.z, _duration, RotateMode::Fast);
    t.SetEase(Ease::Linear).SetLink(*this);
    return t;
  };
  _tween = turn(_part1.Get(), first ? _rotatePart1_1 : _rotatePart1_2);
  _tween2 = turn(_part2.Get(), first ? _rotatePart2_1 : _rotatePart2_2);
  if (SoundManager* sound = SoundManager::Instance()) sound->OpenDoor();
}

void DoorRemoted_3::Revive() {
  // Turns still running would undo the reset.
  KillTweens();
  bool first = _state == State::Pos1;
  if (GameObject* p = _part1.Get()) p->transform().SetEulerAngles(first ? _rotatePart1_1 : _rotatePart1_2);
  if (GameObject* p = _part2.Get()) p->transform().SetEulerAngles(first ? _rotatePart2_1 : _rotatePart2_2);
}

}  // namespace rb
