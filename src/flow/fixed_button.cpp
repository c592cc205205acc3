#include "flow/fixed_button.h"

#include "platform/input/input_system.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "progress/assist_settings.h"

namespace rb {

void FixedButton::Describe(TypeBuilder<FixedButton>& t) {
  t.Field("_interact", &FixedButton::_interact)
      .Field("_control", &FixedButton::_control)
      .Field("_roll", &FixedButton::_roll);
}

void FixedButton::Awake() {
  if (auto* button = GetComponent<Button>()) {
    bag() += button->onPointerDown().Connect([this] { TouchDown(); });
    bag() += button->onPointerUp().Connect([this] { TouchUp(); });
  }
  if (!_control.empty()) {
    if (auto* input = scene().Service<InputSystem>()) {
      bag() += input->onControlChanged().Connect([this](const std::string& name, bool held) {
        if (name != _control || _letGoQuietly) return;
        // Like a touch: a key pressed while blocked, or held through a reset, does
        // nothing until it is pressed again.
        if (held) PointerDown();
        else PointerUp();
      });
    }
  }
}

void FixedButton::PointerDown() {
  if (_interact) return;
  Pressed = true;
  onDown.Invoke();
}

void FixedButton::PointerUp() {
  if (_interact) return;
  Pressed = false;
  onUp.Emit();
}

void FixedButton::TouchDown() {
  if (!_roll || !AssistSettings::TapToRoll().Value()) return TouchHold(true);
  if (_interact) return;
  if (Pressed) return TouchHold(false);
  // Rolling one way ends rolling the other.
  if (Transform* parent = transform().parent())
    for (FixedButton* other : parent->gameObject().GetComponentsInChildren<FixedButton>())
      if (other != this && other->_roll && other->Pressed) other->TouchHold(false);
  TouchHold(true);
}

void FixedButton::TouchUp() {
  if (!_roll || !AssistSettings::TapToRoll().Value()) TouchHold(false);
}

void FixedButton::TouchHold(bool held) {
  auto* input = _control.empty() ? nullptr : scene().Service<InputSystem>();
  if (!input) return held ? PointerDown() : PointerUp();
  if (held == _touchHeld) {
    // Already held by touch (a latch a reset let go of): press again.
    if (held) PointerDown();
    else PointerUp();
    return;
  }
  _touchHeld = held;
  // The control's change presses or lets go of the button; a key still holding the
  // control keeps it pressed.
  if (held) input->SetControlOverride(_control, true);
  else input->ClearControlOverride(_control);
}

void FixedButton::DropTouchHold() {
  if (!_touchHeld) return;
  _touchHeld = false;
  if (auto* input = scene().Service<InputSystem>()) {
    _letGoQuietly = true;
    input->ClearControlOverride(_control);
    _letGoQuietly = false;
  }
}

void FixedButton::Update() {
  if (!_interact && Pressed) onPressed.Invoke();
}

void FixedButton::ResetData() {
  if (_interact) return;
  Pressed = false;
  DropTouchHold();
}

void FixedButton::StopInteractUI(bool interact) {
  Pressed = false;
  DropTouchHold();
  _interact = interact;
}

}  // namespace rb
