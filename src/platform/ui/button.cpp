/*
 * Turns presses into tint changes and down, up and click signals. PressDown opens a press and
 * Release closes it; Click runs both in a row, and hiding the button or making it non-interactable
 * closes an open press without a click. They share _pressed, which pairs each up with one earlier
 * down.
 */
#include "platform/ui/button.h"

#include "platform/scene/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"

namespace rb {

void Button::Describe(TypeBuilder<Button>& t) {
  t.Field("_interactable", &Button::_interactable)
      .Field("_pressedColor", &Button::_pressedColor)
      .Field("_disabledColor", &Button::_disabledColor)
      .Field("_cancel", &Button::_cancel);
}

void Button::Start() { ApplyTint(); }
void Button::OnEnable() { ApplyTint(); }

void Button::OnDisable() {
  // A hold button hidden mid-press must still say it was let go.
  if (_pressed) Release(false);
}

void Button::SetInteractable(bool interactable) {
  if (_interactable == interactable) return;
  _interactable = interactable;
  if (!interactable && _pressed) Release(false);
  ApplyTint();
}

bool Button::IsClickable() const {
  if (!_interactable || !isActiveAndEnabled()) return false;
  Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
  return !canvas || canvas->isActiveAndEnabled();
}

bool Button::Click() {
  if (!PressDown()) return false;
  Release(true);
  return true;
}

bool Button::PressDown() {
  if (_pressed || !IsClickable()) return false;
  _pressed = true;
  ApplyTint();
  _onPointerDown.Emit();
  return true;
}

void Button::Release(bool inside) {
  if (!_pressed) return;
  // Cleared before the signals, so a handler sees the button up and a nested Release returns at
  // once.
  _pressed = false;
  ApplyTint();
  _onPointerUp.Emit();
  // Asked again because an onPointerUp handler may just have disabled the button.
  if (inside && IsClickable()) _onClick.Emit();
}

void Button::ApplyTint() {
  Graphic* graphic = GetComponent<Graphic>();
  if (!graphic) return;
  graphic->SetTint(!_interactable ? _disabledColor : _pressed ? _pressedColor : Color::White());
}

}  // namespace rb
