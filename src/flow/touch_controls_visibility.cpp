/*
 * Start and a device-change callback both feed Show, which switches the Graphic components under
 * this object; _touchSeen, once true, stays true and decides what the mouse shows.
 */
#include "flow/touch_controls_visibility.h"

#include "platform/input/input_system.h"
#include "platform/scene/scene.h"
#include "platform/ui/graphic.h"

namespace rb {

void TouchControlsVisibility::Start() {
  auto* input = scene().Service<InputSystem>();
  _touchSeen = input && (input->touchScreenPresent() || input->LastInputDevice() == InputDevice::Touch);
  // Forced because _shown starts false: a plain Show(false) would return early and leave pictures
  // enabled in the scene visible.
  Show(_touchSeen, true);
  if (!input) return;
  bag() += input->onLastInputDeviceChanged().Connect([this](InputDevice device) {
    // Set first, so the Show(_touchSeen) below gets true for a first touch.
    if (device == InputDevice::Touch) _touchSeen = true;
    if (device == InputDevice::Keyboard || device == InputDevice::Gamepad) Show(false);
    else if (device == InputDevice::Touch || device == InputDevice::Mouse) Show(_touchSeen);
  });
}

void TouchControlsVisibility::Show(bool shown, bool force) {
  if (_shown == shown && !force) return;
  _shown = shown;
  for (Graphic* graphic : gameObject().GetComponentsInChildren<Graphic>(true)) graphic->SetEnabled(shown);
}

}  // namespace rb
