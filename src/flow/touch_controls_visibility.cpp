#include "flow/touch_controls_visibility.h"

#include "platform/input/input_system.h"
#include "platform/scene/scene.h"
#include "platform/ui/graphic.h"

namespace rb {

void TouchControlsVisibility::Start() {
  auto* input = scene().Service<InputSystem>();
  if (!input) return;
  bag() += input->onLastInputDeviceChanged().Connect([this](InputDevice device) {
    if (device == InputDevice::Keyboard || device == InputDevice::Gamepad) Show(false);
    else if (device == InputDevice::Touch || device == InputDevice::Mouse) Show(true);
  });
}

void TouchControlsVisibility::Show(bool shown) {
  if (_shown == shown) return;
  _shown = shown;
  for (Graphic* graphic : gameObject().GetComponentsInChildren<Graphic>(true)) graphic->SetEnabled(shown);
}

}  // namespace rb
