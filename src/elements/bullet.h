#pragma once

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

 protected:
  void Start() override;
  void FixedUpdate() override;
  void Update() override;

 private:
  bool VisibleToAnyCamera() const;
  void LeaveView();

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
};

}  // namespace rb
