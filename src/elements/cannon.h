#pragma once

#include <vector>

#include "core/subscription.h"
#include "elements/anim_cannon.h"
#include "elements/bullet.h"
#include "elements/direction_trans.h"
#include "platform/physics/collider_2d.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/object_ref.h"
#include "platform/scene/type_builder.h"

namespace rb {

class Resources;

// Fires every `_interval` seconds: the AnimCannon below it plays its shoot
// animation, and at its shoot event one `_bullet` leaves each spawn point in that
// point's direction. A `_canDestroy` cannon touched by the ball explodes and switches off.
class Cannon : public Component {
 public:
  static constexpr double kExplosionSeconds = 0.5;

  static void Describe(TypeBuilder<Cannon>& t) {
    t.Field("_bullet", &Cannon::_bullet)
        .Field("spawnPoint", &Cannon::spawnPoint)
        .Field("_interval", &Cannon::_interval)
        .Range(0.2, 60)
        .Field("_canDestroy", &Cannon::_canDestroy)
        .Field("_col", &Cannon::_col)
        .Field("_explorerTemplate", &Cannon::_explorerTemplate);
  }

  // Starts the shoot animation now (the bullets follow at its shoot event).
  void Shoot();

  std::vector<Ref<DirectionTrans>> spawnPoint;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void SpawnBullet();
  // A bullet of this cannon that is spent, switched on again at `position` as a new
  // one starts; null when none is.
  Bullet* FireAgain(Vec3 position);
  // A new bullet at `position`, kept with the level and by this cannon; null (and
  // reported) when the template gives none.
  Bullet* BuildBullet(Resources& resources, Vec3 position);
  // At level start, the bullets of the volleys that can be in the air at once, built and
  // put away, so firing in play builds nothing.
  void ReadyBullets();
  static constexpr int kMaxReadyVolleys = 6;
  void Explode();

  ResourcePath _bullet;
  float _interval = 3;  // seconds between shots
  bool _canDestroy = false;
  Ref<Collider2D> _col;  // the body the ball touches; the object's own collider when unset
  ResourcePath _explorerTemplate;
  Handle<AnimCannon> _anim;
  Subscription _observer;  // the firing timer
  // Every bullet it fired that still exists; spent ones are fired again.
  std::vector<Handle<Bullet>> _fired;
};

}  // namespace rb
