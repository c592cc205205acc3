#include "elements/door_remoted.h"

#include "platform/tween/transform_tweens.h"
#include "sound/sound_manager.h"

namespace rb {

void DoorRemoted::Start() {
  _startState = _state;
  PlaceAt(_state == State::Pos1 ? _pos1 : _pos2);
  if (_ignoreRemote) AutoMove();
  _verlocity = _duration > 0 ? Vec2::Distance(_pos1, _pos2) / _duration : 0;
}

void DoorRemoted::PlaceAt(Vec2 p) {
  Vec3 at = transform().position();
  transform().SetPosition({p.x, p.y, at.z});
}

TweenHandle DoorRemoted::MoveTo(Vec2 p, double seconds) {
  Vec3 at = transform().position();
  TweenHandle tween = DoMove(transform(), {p.x, p.y, at.z}, seconds);
  tween.SetEase(_easeType).SetUpdate(_updateType == UpdateType::Unscaled).SetLink(*this);
  return tween;
}

void DoorRemoted::AutoMove() {
  _tween.Kill();
  bool fromFirst = _state == State::Pos1;
  PlaceAt(fromFirst ? _pos1 : _pos2);
  _tween = MoveTo(fromFirst ? _pos2 : _pos1, _duration);
  _tween.SetLoops(_loop, _loopType).OnComplete([this, fromFirst] { _state = fromFirst ? State::Pos2 : State::Pos1; });
}

void DoorRemoted::DoRemote(RemoteState state) {
  if (_ignoreRemote) return;
  Move(state);
}

void DoorRemoted::Move(RemoteState state) {
  _tween.Kill();
  Vec2 target = state == RemoteState::State1 ? _pos2 : _pos1;
  Vec3 at = transform().position();
  float remaining = Vec2::Distance({at.x, at.y}, target);
  // A full travel lasts _duration: the time is the distance left over the speed.
  double seconds = _verlocity > 0 ? remaining / _verlocity : 0;
  if (remaining > 0.01f) {
    if (SoundManager* sound = SoundManager::Instance()) sound->OpenDoor();
  }
  _tween = MoveTo(target, seconds);
}

void DoorRemoted::Revive() {
  if (_ignoreRemote) {
    // A one-way trip that already ended would otherwise stay at its far end for ever.
    _state = _startState;
    AutoMove();
    return;
  }
  if (_state != State::Pos1) return;
  // A move still running would carry the door off again.
  _tween.Kill();
  PlaceAt(_pos1);
}

void DoorRemoted::ResetPivot() {
  Vec3 at = transform().position();
  _pos1 = _pos2 = {at.x, at.y};
}

}  // namespace rb
