#pragma once

#include "platform/scene/component.h"
#include "platform/scene/type_builder.h"

namespace rb {

// The on-screen hold buttons are for touch screens: their pictures show from the
// first frame only on a device with a touch screen, or once a touch was seen, and
// hide while the player uses the keyboard or a pad. After a touch the mouse shows
// them too. The buttons keep working either way (a key still holds its button).
class TouchControlsVisibility : public Component {
 public:
  static void Describe(TypeBuilder<TouchControlsVisibility>&) {}
  bool shown() const { return _shown; }

 protected:
  void Start() override;

 private:
  void Show(bool shown, bool force = false);
  bool _shown = false;
  bool _touchSeen = false;
};

}  // namespace rb
