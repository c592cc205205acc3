#include "elements/door_remoted.h"

#include <algorithm>

#include "elements/character_lookup.h"
#include "platform/physics/collision_2d.h"
#include "platform/tween/transform_tweens.h"
#include "sound/sound_manager.h"

namespace rb {

void DoorRemoted::Start() {
  _startState = _state;
  PlaceAt(_state == State::Pos1 ? _pos1 : _pos2);
  if (_ignoreRemote) AutoMove();
  _verlocity = _duration > 0 ? Vec2::Distance(_pos1, _pos2) / _duration : 0;
  _lastY = transform().position().y;
  WatchForTheBall();
}

// A door driven down onto the ball would press it into the ground for good.
void DoorRemoted::WatchForTheBall() {
  Collider2D* col = GetComponent<Collider2D>();
  if (!col) return;
  auto touch = [this](const Collision2D& c) {
    if (!c.collider || !HasTag(*c.collider, "Player")) return;
    // Normals point from the ball to the door: up means the ball is underneath.
    _ballBelow = std::any_of(c.contacts.begin(), c.contacts.end(), [](const ContactPoint2D& p) { return p.normal.y > 0.5f; });
  };
  bag() += col->onCollisionEnter().Connect(touch);
  bag() += col->onCollisionStay().Connect(touch);
  bag() += col->onCollisionExit().Connect([this](const Collision2D& c) {
    if (c.collider && HasTag(*c.collider, "Player")) _ballBelow = false;
  });
}

void DoorRemoted::Update() {
  float y = transform().position().y;
  // Like a lift door, it opens again rather than crush; the next command closes it.
  if (!_ignoreRemote && _ballBelow && y < _lastY && _tween.IsPlaying()) Move(Other(_command));
  _lastY = y;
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
  _command = state;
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
