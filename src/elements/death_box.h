#pragma once

#include "platform/physics/collider_2d.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/object_ref.h"
#include "platform/scene/type_builder.h"

namespace rb {

// A bottomless pit: the ball falling into `_abyss` vanishes and loses a life
// (5 damage is more than a full ball's health).
class DeathBox : public Component {
 public:
  static constexpr int kDamage = 5;

  static void Describe(TypeBuilder<DeathBox>& t) { t.Field("_abyss", &DeathBox::_abyss); }

 protected:
  void Start() override;

 private:
  Ref<Collider2D> _abyss;  // the pit's trigger; the object's own collider when unset
  Handle<Collider2D> _trigger;
};

}  // namespace rb
