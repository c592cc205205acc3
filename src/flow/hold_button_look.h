#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/type_builder.h"

namespace rb {

class FixedButton;
class Graphic;

// Sizes and fades the on-screen hold buttons below its object (every FixedButton) as
// the player chose: the button's scale is the size choice (the buttons are authored at 1), and
// every picture's opacity is the opacity choice (alpha multiplied, at most opaque).
// Looked at every frame, so a change on the settings screen shows at once; applied
// when the choice or the buttons changed.
class HoldButtonLook : public Component {
 public:
  static void Describe(TypeBuilder<HoldButtonLook>&) {}

 protected:
  void Update() override;

 private:
  // The buttons and pictures below, found again only when the scene's tree changed;
  // the lists keep their room, so finding them again allocates nothing.
  void Collect();

  std::vector<Handle<FixedButton>> _buttons;
  std::vector<Handle<Graphic>> _graphics;
  std::vector<std::size_t> _graphicsEnd;  // per button, one past its last picture
  std::uint64_t _collectedAt = 0;
  bool _collected = false;
  // What was last applied, and to the buttons of which tree.
  float _appliedSize = -1;
  float _appliedOpacity = -1;
  std::uint64_t _appliedAt = 0;
};

}  // namespace rb
