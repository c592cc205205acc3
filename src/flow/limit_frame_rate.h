#pragma once

#include "platform/scene/component.h"
#include "platform/scene/type_builder.h"

namespace rb {

// Sets the target frame rate to 60 when created. The ball's roll forces are
// applied once per frame, so this rate is part of the game's tuning.
class LimitFrameRate : public Component {
 public:
  static constexpr int kTargetFrameRate = 60;
  static void Describe(TypeBuilder<LimitFrameRate>&) {}

 protected:
  void Awake() override;
};

}  // namespace rb
