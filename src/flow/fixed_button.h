#pragma once

#include <string>

#include "core/signal.h"
#include "flow/button_action.h"
#include "platform/scene/component.h"
#include "platform/scene/type_builder.h"

namespace rb {

// An on-screen hold button. Pointer down and up on the Button of its object, or
// the named input control `_control` ("left", "jump"...), hold and release it;
// while held, onPressed runs every frame. A blocked button ignores both. A reset or
// a block lets go; a key still held then needs a fresh press, as a touch does.
// A roll button (`_roll`), with the player's tap-to-roll choice on, latches under a
// touch instead: a tap starts it (and lets go of the other roll buttons), the next tap
// stops it. Keys still hold it.
// A touch on a button with a control holds that control, as its key does, so a run played
// by touch is recorded and played again (a replay, a rewind) as one played on keys.
class FixedButton : public Component {
 public:
  static void Describe(TypeBuilder<FixedButton>& t);

  // The button is held.
  bool Pressed = false;
  // Declared for template wiring; never raised.
  Signal<float> onPressedValue;
  // Raised on release.
  Signal<> onUp;
  // Every frame while held.
  ButtonAction onPressed;
  // Once per press.
  ButtonAction onDown;

  void PointerDown();
  void PointerUp();
  // A touch or click on the button: holds it, or latches it under tap-to-roll.
  void TouchDown();
  void TouchUp();
  // Lets go of the button unless it is blocked.
  void ResetData();
  // Blocks (true) or unblocks the button; either way it is let go.
  void StopInteractUI(bool interact);
  bool blocked() const { return _interact; }
  // The input control that holds it too; empty for touch only.
  const std::string& control() const { return _control; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  // True blocks the button (the name reads the opposite way).
  bool _interact = false;
  // Input control that holds the button too; empty for touch only.
  std::string _control;
  // A roll button: tap-to-roll latches it.
  bool _roll = false;
  // A touch holds `_control` (its override is ours to clear).
  bool _touchHeld = false;
  bool _letGoQuietly = false;  // clearing our hold on a reset: the button already let go

  // Holds or lets go of the button by touch: through `_control` when it has one.
  void TouchHold(bool held);
  // A reset drops the touch's hold with the press, so the next touch presses again.
  void DropTouchHold();
};

}  // namespace rb
