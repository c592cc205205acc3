#pragma once

#include "core/color.h"
#include "core/signal.h"
#include "platform/scene/component.h"
#include "platform/scene/type_builder.h"

namespace rb {

class UiEventSystem;

// A pressable rect. A press inside reports onPointerDown at once (hold buttons use
// it), its release anywhere reports onPointerUp, and a release back inside then
// reports onClick. A press that ends another way (the button is disabled, hidden,
// made non-interactable, or a scroll list takes the drag) reports onPointerUp only.
// Tints the Graphic on its object while pressed and while not interactable.
class Button : public Component {
 public:
  static void Describe(TypeBuilder<Button>& t);

  bool interactable() const { return _interactable; }
  void SetInteractable(bool interactable);
  bool isPressed() const { return _pressed; }
  // The button Escape and the pad's B press on its canvas: close or back.
  bool isCancel() const { return _cancel; }
  void SetCancel(bool cancel) { _cancel = cancel; }

  Signal<>& onClick() { return _onClick; }
  Signal<>& onPointerDown() { return _onPointerDown; }
  Signal<>& onPointerUp() { return _onPointerUp; }

  // Whether a player could press it now: active, enabled, interactable, on a shown canvas.
  bool IsClickable() const;
  // Presses and releases it as a pointer would (down, up, click); false when not clickable.
  bool Click();

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class UiEventSystem;
  // Returns false when the button cannot take the press.
  bool PressDown();
  void Release(bool inside);
  void ApplyTint();

  bool _interactable = true;
  bool _cancel = false;
  Color _pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color _disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  bool _pressed = false;
  Signal<> _onClick;
  Signal<> _onPointerDown;
  Signal<> _onPointerUp;
};

}  // namespace rb
