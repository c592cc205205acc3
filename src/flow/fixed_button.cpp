#include "flow/fixed_button.h"

#include "platform/input/input_system.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"

namespace rb {

void FixedButton::Describe(TypeBuilder<FixedButton>& t) {
  t.Field("_interact", &FixedButton::_interact).Field("_control", &FixedButton::_control);
}

void FixedButton::Awake() {
  if (auto* button = GetComponent<Button>()) {
    bag() += button->onPointerDown().Connect([this] { PointerDown(); });
    bag() += button->onPointerUp().Connect([this] { PointerUp(); });
  }
  if (!_control.empty()) {
    if (auto* input = scene().Service<InputSystem>()) {
      bag() += input->onControlChanged().Connect([this](const std::string& name, bool held) {
        if (name != _control) return;
        _controlHeld = held;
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

void FixedButton::Update() {
  // A key still held through a revive holds the button again. (Blocking and
  // unblocking asks for a fresh press, see StopInteractUI.)
  if (!_interact && !Pressed && _controlHeld) PointerDown();
  if (!_interact && Pressed) onPressed.Invoke();
}

void FixedButton::ResetData() {
  if (!_interact) Pressed = false;
}

void FixedButton::StopInteractUI(bool interact) {
  Pressed = false;
  _controlHeld = false;
  _interact = interact;
}

}  // namespace rb
