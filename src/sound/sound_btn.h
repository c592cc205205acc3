#pragma once

#include "platform/scene/component.h"
#include "platform/scene/type_builder.h"

namespace rb {

// Gives the button on its own object the click sound.
class SoundBtn : public Component {
 public:
  static void Describe(TypeBuilder<SoundBtn>&) {}

 protected:
  void Awake() override;
};

}  // namespace rb
