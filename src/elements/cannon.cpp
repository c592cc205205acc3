/*
 * Turns a repeating timer into volleys of reused bullets. The timer calls Shoot, which starts the
 * animation, whose shoot event leads to SpawnBullet; without an AnimCannon, Shoot calls
 * SpawnBullet directly. For each spawn point SpawnBullet takes a spent bullet through FireAgain,
 * or else builds one, and then sets its direction. `_fired` is the pool behind both paths, and
 * ReadyBullets fills it during Start.
 */
#include "elements/cannon.h"

#include <algorithm>
#include <cmath>

#include "elements/bullet.h"
#include "elements/character_lookup.h"
#include "elements/temporary_object.h"
#include "platform/base/log.h"
#include "platform/scene/resources.h"
#include "platform/scene/scene.h"

namespace rb {

void Cannon::Start() {
  _anim = HandleTo(gameObject().GetComponentInChildren<AnimCannon>(true));
  if (_interval > 0) {
    _observer = scene().gameTimers().Every(_interval, [this] {
      if (isActiveAndEnabled()) Shoot();
    });
    ReadyBullets();
  } else {
    Log::Error("Cannon \"" + gameObject().name + "\": _interval must be above 0 seconds; it never fires");
  }
  if (AnimCannon* anim = _anim.Get()) {
    bag() += anim->EventShoot().Connect([this] { SpawnBullet(); });
  } else {
    Log::Warning("Cannon \"" + gameObject().name + "\" has no AnimCannon below it; it fires without animating");
  }
  if (!_canDestroy) return;
  Collider2D* col = _col ? _col.Get() : GetComponent<Collider2D>();
  if (!col) {
    Log::Error("Cannon \"" + gameObject().name + "\" can be destroyed but has no collider to touch");
    return;
  }
  bag() += col->onCollisionEnter().Connect([this](const Collision2D& collision) {
    if (collision.collider && HasTag(*collision.collider, "Player")) Explode();
  });
  PrepareTemporary(*this, _explorerTemplate, kExplosionsReadied);
}

void Cannon::OnDestroy() { _observer.Dispose(); }

void Cannon::Shoot() {
  if (AnimCannon* anim = _anim.Get()) anim->Shoot();
  else SpawnBullet();
}

void Cannon::SpawnBullet() {
  // The timer's own check came before the animation; the cannon may have been switched off by the
  // time the shoot event calls this.
  if (!isActiveAndEnabled()) return;
  auto* resources = scene().Service<Resources>();
  if (!resources || _bullet.empty()) return;
  for (const Ref<DirectionTrans>& point : spawnPoint) {
    DirectionTrans* marker = point.Get();
    if (!marker) continue;
    const Vec3 at = marker->transform().position();
    Bullet* bullet = FireAgain(at);
    if (!bullet) bullet = BuildBullet(*resources, at);
    if (bullet) bullet->SetDirection(marker->Direction());
  }
}

Bullet* Cannon::BuildBullet(Resources& resources, Vec3 position) {
  GameObject* shot = resources.Instantiate(scene(), _bullet.path, position, Vec3{0, 0, 0});
  if (!shot) return nullptr;
  auto* bullet = shot->GetComponent<Bullet>();
  if (!bullet) {
    Log::Error("Cannon \"" + gameObject().name + "\": \"" + _bullet.path + "\" has no Bullet component");
    scene().Destroy(*shot);
    return nullptr;
  }
  KeepWithLevel(*shot, *this);
  bullet->KeepFor(*this);
  _fired.push_back(HandleTo(bullet));
  return bullet;
}

void Cannon::ReadyBullets() {
  auto* resources = scene().Service<Resources>();
  if (!resources || _bullet.empty()) return;
  // A bullet is in the air until it is hit or has left the view, and at most this long.
  const double lifetime = Bullet::kUnseenSeconds + 2 * Bullet::kVanishSeconds;
  // The extra volley covers a shot fired just as the oldest bullets become spent. With an interval
  // of 3 seconds the lifetime of 12 gives 4 + 1 = 5 volleys; at 0.2 seconds the cap holds it to 6,
  // and SpawnBullet builds further bullets when none is spent.
  const int volleys = std::min(kMaxReadyVolleys, static_cast<int>(std::ceil(lifetime / _interval)) + 1);
  for (const Ref<DirectionTrans>& point : spawnPoint) {
    DirectionTrans* marker = point.Get();
    if (!marker) continue;
    for (int i = 0; i < volleys; ++i) {
      Bullet* bullet = BuildBullet(*resources, marker->transform().position());
      // The first failure ends the readying, so a bad template is not reported again for every
      // bullet.
      if (!bullet) return;
      bullet->Stow();
    }
  }
}

Bullet* Cannon::FireAgain(Vec3 position) {
  // Dropping dead handles first is what lets the loop below use Get() without a null check.
  std::erase_if(_fired, [](const Handle<Bullet>& b) { return !b || b->IsDestroyed(); });
  for (const Handle<Bullet>& kept : _fired) {
    Bullet* bullet = kept.Get();
    if (!bullet->Spent()) continue;
    // Where a new one starts: a root at the spawn point, then switched on.
    GameObject& shot = bullet->gameObject();
    shot.transform().SetParent(nullptr, false);
    shot.transform().SetLocalPosition(position);
    shot.transform().SetLocalEulerAngles(Vec3{0, 0, 0});
    // Rearm makes Spent false, so the next spawn point of the same volley cannot take this bullet
    // too. It also clears the flying flag, which SpawnBullet sets again through SetDirection.
    bullet->Rearm();
    shot.SetActive(true);
    KeepWithLevel(shot, *this);
    return bullet;
  }
  return nullptr;
}

void Cannon::Explode() {
  // Further contacts after the cannon has switched off stop here, so the explosion shows once.
  if (!gameObject().activeInHierarchy()) return;
  _observer.Dispose();
  ShowTemporary(*this, _explorerTemplate, transform().position(), kExplosionSeconds);
  gameObject().SetActive(false);
}

}  // namespace rb
