#include "elements/bullet.h"

#include <algorithm>
#include <cmath>

#include "elements/character_lookup.h"
#include "platform/base/log.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "platform/scene/time.h"

namespace rb {

void Bullet::Start() {
  Collider2D* col = _collider ? _collider.Get() : GetComponent<Collider2D>();
  if (!col) {
    Log::Error("Bullet \"" + gameObject().name + "\" has no trigger collider; it cannot hit the ball");
    return;
  }
  bag() += col->onTriggerEnter().Connect([this](Collider2D& other) {
    if (!gameObject().activeInHierarchy() || !HasTag(other, "Player")) return;
    if (ICharacter* ball = CharacterOf(other)) ball->SubtractHealth(_damage, nullptr);
    gameObject().SetActive(false);
    scene().Destroy(gameObject(), kVanishSeconds);
  });
}

void Bullet::SetDirection(Direction dir) {
  _dir = dir;
  _flying = true;
}

void Bullet::Update() {
  if (!_flying) return;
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
  // The timer is in this bullet's bag and dies with it, so `this` is all it needs (and a
  // capture that small takes no heap).
  bag() += scene().gameTimers().After(kVanishSeconds, [this] {
    gameObject().SetActive(false);
    scene().Destroy(gameObject(), kVanishSeconds);
  });
}

}  // namespace rb
