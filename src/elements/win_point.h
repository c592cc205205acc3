#pragma once

#include "platform/physics/box_collider_2d.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/type_builder.h"

namespace rb {

// The open goal: the first entry of the ball into its box trigger wins the level.
class WinPoint : public Component {
 public:
  static void Describe(TypeBuilder<WinPoint>&) {}

 protected:
  void Awake() override;
  void Start() override;

 private:
  Handle<BoxCollider2D> _col;
};

}  // namespace rb
