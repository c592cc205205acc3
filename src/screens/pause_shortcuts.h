#pragma once

#include "platform/scene/component.h"
#include "platform/scene/type_builder.h"

namespace rb {

// Sits beside the pause screen. The pause control (P, Escape, the pad's Start)
// opens it in play and closes it again; losing the window's focus or minimising
// it opens it too, and the music stays muted until the focus comes back.
class PauseShortcuts : public Component {
 public:
  static void Describe(TypeBuilder<PauseShortcuts>&) {}

  // Whether a level is being played with nothing above the HUD.
  bool CanPause() const;
  void Toggle();

 protected:
  void Start() override;

 private:
  void OnFocusChanged(bool focused);
};

}  // namespace rb
