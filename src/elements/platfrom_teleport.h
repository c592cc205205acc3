#pragma once

#include "platform/physics/collider_2d.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/type_builder.h"

namespace rb {

// The lift zone: anything with a rigid body falling into its trigger reappears
// kLift units higher, keeping its velocity, and may fall into it again.
class PlatfromTeleport : public Component {
 public:
  static constexpr float kLift = 12;  // world units

  static void Describe(TypeBuilder<PlatfromTeleport>&) {}

 protected:
  void Awake() override;
  void Start() override;

 private:
  Handle<Collider2D> _col;
};

}  // namespace rb
