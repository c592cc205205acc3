#pragma once

#include "platform/scene/component.h"
#include "platform/scene/type_builder.h"

namespace rb {

// Sizes and fades the on-screen hold buttons below its object (every FixedButton) as
// the player chose: the button's scale is the size choice (the buttons are authored at 1), and
// every picture's opacity is the opacity choice (alpha multiplied, at most opaque).
// Applied every frame, so a change on the settings screen shows at once.
class HoldButtonLook : public Component {
 public:
  static void Describe(TypeBuilder<HoldButtonLook>&) {}

 protected:
  void Update() override;
};

}  // namespace rb
