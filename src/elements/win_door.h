#pragma once

#include "platform/physics/collider_2d.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/object_ref.h"
#include "platform/scene/type_builder.h"

namespace rb {

// The goal door. A locked door (`_lock`) lets the ball win only while it carries the
// goal key; without it the door stays armed for a later try. The key is kept.
class WinDoor : public Component {
 public:
  static void Describe(TypeBuilder<WinDoor>& t) {
    t.Field("_lock", &WinDoor::_lock).Field("_col", &WinDoor::_col);
  }

 protected:
  void Awake() override;

 private:
  void OnPlayerEnter(Collider2D& ball);

  bool _lock = false;
  Ref<Collider2D> _col;  // the door's trigger; the object's own collider when unset
  Handle<Collider2D> _trigger;
};

}  // namespace rb
