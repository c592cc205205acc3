#pragma once

#include "platform/anim/skeleton_animation.h"
#include "platform/physics/collider_2d.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/type_builder.h"

namespace rb {

// A spring that throws the ball up when it comes down onto the spring's trigger.
// The coil's skeleton in a child plays "animation" once per throw.
class Spring : public Component {
 public:
  // Vertical speed (world units per second) the ball must fall faster than.
  static constexpr float kMinFallSpeed = -0.5f;
  static constexpr const char* kAnimation = "animation";

  static void Describe(TypeBuilder<Spring>&) {}

 protected:
  void Awake() override;
  void Start() override;

 private:
  void OnEnter(Collider2D& other);

  Handle<Collider2D> _col;
  Handle<SkeletonAnimation> _anim;
};

}  // namespace rb
