/*
 * Chooses what a hint sign shows, a key label or a button picture, from the input bindings and the
 * device last used. Start settles the word and subscribes to device changes; Show applies the
 * choice.
 */
#include "flow/control_hint.h"

#include "platform/base/log.h"
#include "platform/input/input_system.h"
#include "platform/render/text_renderer.h"
#include "platform/scene/scene.h"

namespace rb {

std::string ControlHint::KeyLabel(const InputSystem& input, const std::string& control) {
  for (const ControlBinding& binding : input.bindings()) {
    // The first binding of that name with a key wins, and its first key is the one printed.
    if (binding.name != control || binding.keys.empty()) continue;
    std::string name(KeyName(binding.keys.front()));
    // "Num5" becomes "5"; the length check keeps a bare "Num" from turning into an empty label.
    if (name.rfind("Num", 0) == 0 && name.size() > 3) name.erase(0, 3);
    return name;
  }
  return {};
}

void ControlHint::Start() {
  auto* text = GetComponent<TextRenderer>();
  if (text) _word = text->text();
  auto* input = scene().Service<InputSystem>();
  // Without an input system the sign stays as authored.
  if (!input) return;
  std::string label = KeyLabel(*input, _control);
  if (label.empty()) {
    Log::Error("ControlHint \"" + gameObject().name + "\": no key is bound to the control \"" + _control +
               "\"; the sign keeps its word");
  } else {
    _word = label;
  }
  Show(input->LastInputDevice() == InputDevice::Touch);
  bag() += input->onLastInputDeviceChanged().Connect([this](InputDevice device) {
    // A mouse is no finger: a click on a menu leaves the key on the sign.
    if (device == InputDevice::Touch) Show(true);
    else if (device == InputDevice::Keyboard || device == InputDevice::Gamepad) Show(false);
  });
}

void ControlHint::Show(bool picture) {
  Transform* pictureChild = transform().Find(_picture);
  // No picture to show: the key stays, which beats an empty sign.
  if (!pictureChild) picture = false;
  // Records what is really shown, after the fallback above.
  _showsPicture = picture;
  if (pictureChild) pictureChild->gameObject().SetActive(picture);
  if (auto* text = GetComponent<TextRenderer>()) {
    text->SetText(_word);
    text->SetEnabled(!picture);
  }
}

}  // namespace rb
