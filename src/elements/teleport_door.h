#pragma once

#include "core/vec.h"
#include "elements/use_button_offer.h"
#include "platform/physics/collider_2d.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/object_ref.h"
#include "platform/scene/type_builder.h"

namespace rb {

// A pair of doors: while the ball stands in one, the use button is offered and
// sends it to the other door's arrival point (that door's position plus `_offset`),
// keeping its velocity.
class TeleportDoor : public Component {
 public:
  enum class Door { None = 0, Door1 = 1, Door2 = 2 };

  static void Describe(TypeBuilder<TeleportDoor>& t) {
    t.Field("_door1", &TeleportDoor::_door1)
        .Field("_door2", &TeleportDoor::_door2)
        .Field("_offset", &TeleportDoor::_offset);
  }

  // Sends the ball in a door to the other door; nothing when no ball is in one.
  void UseRemote();
  Door door() const { return _door; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void Enter(Door which, Collider2D& other);
  void Exit(Door which);

  Ref<Collider2D> _door1;
  Ref<Collider2D> _door2;
  Vec3 _offset{0, 0, 0};
  // Arrival points in world units, worked out at start so a moved pair still lands right.
  Vec3 _pos1{0, 0, 0};
  Vec3 _pos2{0, 0, 0};
  Door _door = Door::None;
  Handle<GameObject> _objectTouch;
  UseButtonOffer _use;
};

}  // namespace rb
