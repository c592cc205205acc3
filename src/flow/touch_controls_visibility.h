#pragma once

#include "platform/scene/component.h"
#include "platform/scene/type_builder.h"

namespace rb {

// On desktop the on-screen hold buttons get in the way once the player uses the
// keyboard or a pad: their pictures hide then, and come back with the next touch
// or click. The buttons keep working either way (a key still holds its button).
class TouchControlsVisibility : public Component {
 public:
  static void Describe(TypeBuilder<TouchControlsVisibility>&) {}
  bool shown() const { return _shown; }

 protected:
  void Start() override;

 private:
  void Show(bool shown);
  bool _shown = true;
};

}  // namespace rb
