/*
 * Turns presses of an on-screen button into an override of the rewind control. Every path goes
 * through Hold, which acts only when the state changes.
 */
#include "flow/rewind_button.h"

#include "platform/input/input_system.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "progress/assist_settings.h"

namespace rb {

void RewindButton::Describe(TypeBuilder<RewindButton>& t) { t.Field("_button", &RewindButton::_button); }

void RewindButton::Awake() {
  Button* button = _button.Get();
  if (!button) return;
  bag() += button->onPointerDown().Connect([this] { Hold(true); });
  bag() += button->onPointerUp().Connect([this] { Hold(false); });
  bag() += AssistSettings::Rewind().Subscribe([this](const bool& on) {
    // Let go before hiding, as a hidden button may get no pointer-up and the control would stay
    // held.
    if (!on) Hold(false);
    if (Button* b = _button.Get()) b->gameObject().SetActive(on);
  });
}

// The override lives in the InputSystem, so it would outlast this component if it were not cleared
// here.
void RewindButton::OnDestroy() { Hold(false); }

void RewindButton::Hold(bool held) {
  if (_held == held) return;
  _held = held;
  auto* input = scene().Service<InputSystem>();
  if (!input) return;
  // Let go, the keys and pad decide again.
  if (held) input->SetControlOverride(kControl, true);
  else input->ClearControlOverride(kControl);
}

}  // namespace rb
