#pragma once

#include "core/subscription.h"
#include "elements/direction.h"
#include "platform/physics/collider_2d.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/type_builder.h"

namespace rb {

// A cannon's bullet: flies straight on at `_speed` world units per second through
// walls and enemies; the ball stops it and takes `_damage`. A bullet leaving the
// view switches off 1 second later and is destroyed 1 second after that.
// It has no shape in the physics world: moving one there each step cost more than the
// rest of a busy level's physics. Each fixed step it looks for the ball inside its
// `_radius`, with the test and at the moment the physics would have found it.
class Bullet : public Component {
 public:
  static constexpr double kVanishSeconds = 1.0;
  // A bullet that is never seen (fired far off screen) counts as gone after this.
  static constexpr double kUnseenSeconds = 10.0;

  static void Describe(TypeBuilder<Bullet>& t) {
    t.Field("_radius", &Bullet::_radius)
        .Field("_dir", &Bullet::_dir)
        .Field("_speed", &Bullet::_speed)
        .Field("_damage", &Bullet::_damage);
  }

  // Sets the flight direction and starts the flight.
  void SetDirection(Direction dir);
  Direction direction() const { return _dir; }
  bool flying() const { return _flying; }

  // Fired by `keeper`, which fires it again instead of building a new one: where it
  // would be destroyed, it waits switched off for its keeper. Gone keepers leave it
  // destroyed as before.
  void KeepFor(Component& keeper) { _keeper = HandleTo(&keeper); }
  // Switched off and past the time it would have been destroyed: ready to fire again.
  bool Spent() const;
  // Back to the state it is built in, before its keeper fires it again.
  void Rearm();
  // Put away unfired, spent at once: its keeper readies it before play.
  void Stow();

 protected:
  void Start() override;
  void FixedUpdate() override;
  void Update() override;
  void OnDestroy() override;

 private:
  bool VisibleToAnyCamera() const;
  void LeaveView();
  // Switched off now; destroyed (or spent) `kVanishSeconds` later.
  void Vanish(GameObject& object);

  void Hit(Collider2D& ball);

  float _radius = 0.15f;  // world units, before the object's scale
  std::uint32_t _layers = 0;  // the layers it can hit, from the collision matrix
  Direction _dir = Direction::Left;
  float _speed = 10;
  int _damage = 1;
  bool _flying = false;
  bool _seen = false;     // inside a camera's view at some frame
  bool _leaving = false;  // out of view, switching off
  double _unseenTime = 0;
  Handle<Component> _keeper;
  bool _vanished = false;
  double _spentAt = 0;      // game time it would be destroyed at
  long _restFrame = -1;     // the frame it was fired again in, when it must not move yet
  Subscription _leaveTimer;  // its own, not the bag's: a bullet fired again leaves the view again
};

}  // namespace rb
