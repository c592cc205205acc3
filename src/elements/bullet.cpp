#include "elements/bullet.h"

#include <algorithm>
#include <cmath>

#include "elements/character_lookup.h"
#include "platform/base/log.h"
#include "platform/physics/physics_world.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "platform/scene/time.h"

namespace rb {

void Bullet::Start() {
  if (const PhysicsWorld* physics = scene().Service<PhysicsWorld>()) _layers = physics->CollidingLayers(gameObject().layer());
}

void Bullet::FixedUpdate() {
  const PhysicsWorld* physics = scene().Service<PhysicsWorld>();
  if (!physics || !_layers) return;
  Vec2 scale = transform().lossyScale();
  float radius = _radius * std::max(std::abs(scale.x), std::abs(scale.y));
  Collider2D* ball = nullptr;
  // A body that moves carries the ball's shape, as a contact with a still shape needs.
  auto isBall = [](const Collider2D& other) {
    return HasTag(other, "Player") && IsArmed(other) && other.attachedRigidbody();
  };
  // The ball rolls: the still world need not be searched.
  physics->VisitOverlapCircle(transform().position().xy(), radius, _layers, true, true, isBall, [&ball](Collider2D& other) {
    ball = &other;
    return false;
  });
  if (ball) Hit(*ball);
}

void Bullet::Hit(Collider2D& ball) {
  if (ICharacter* character = CharacterOf(ball)) character->SubtractHealth(_damage, nullptr);
  Vanish(gameObject());
}

void Bullet::OnDestroy() { _leaveTimer.Dispose(); }

void Bullet::Vanish(GameObject& object) {
  object.SetActive(false);
  if (_vanished) return;  // the first vanishing stands, as the first of two destroys would
  if (_keeper) {
    _vanished = true;
    _spentAt = time().time + kVanishSeconds;
  } else {
    scene().Destroy(object, kVanishSeconds);
  }
}

bool Bullet::Spent() const {
  // The scene's own tolerance for a delayed destruction.
  return _vanished && !gameObject().activeSelf() && _spentAt <= time().time + 1e-9;
}

void Bullet::Rearm() {
  _flying = false;
  _seen = false;
  _leaving = false;
  _unseenTime = 0;
  _vanished = false;
  _leaveTimer.Dispose();
  // A new bullet first moves after its Start, at the next phase: fired during this
  // frame's updates it waits for the next frame, and so must this one.
  _restFrame = time().inFixedStep ? -1 : time().frameCount;
}

void Bullet::Stow() {
  gameObject().SetActive(false);
  _vanished = true;
  _spentAt = time().time;
}

void Bullet::SetDirection(Direction dir) {
  _dir = dir;
  _flying = true;
}

void Bullet::Update() {
  if (!_flying || time().frameCount == _restFrame) return;
  // At most one unit a frame, straight on.
  float step = std::min(_speed * static_cast<float>(time().deltaTime), 1.0f);
  transform().SetPosition(transform().position() + DirectionVector(_dir) * step);

  if (_leaving) return;
  if (VisibleToAnyCamera()) {
    _seen = true;
    _unseenTime = 0;
    return;
  }
  _unseenTime += time().deltaTime;
  if (_seen || _unseenTime >= kUnseenSeconds) LeaveView();
}

// The bullet counts as seen while any part of it (its scaled unit square) is in a view.
bool Bullet::VisibleToAnyCamera() const {
  Vec2 p = transform().position().xy();
  Vec2 scale = transform().lossyScale();
  Vec2 half{std::abs(scale.x) * 0.5f, std::abs(scale.y) * 0.5f};
  return Camera::AnyEnabled(scene(), [&](Camera& camera) {
    Vec2 centre = camera.transform().position().xy();
    Vec2 extents = camera.halfExtents();
    return std::abs(p.x - centre.x) <= extents.x + half.x && std::abs(p.y - centre.y) <= extents.y + half.y;
  });
}

void Bullet::LeaveView() {
  _leaving = true;
  // Its own timer, ended with the bullet or when it is fired again: `this` is enough
  // (and a capture that small takes no heap).
  _leaveTimer = scene().gameTimers().After(kVanishSeconds, [this] { Vanish(gameObject()); });
}

}  // namespace rb
