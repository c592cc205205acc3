#pragma once

#include <string>
#include <vector>

#include "platform/input/control_binding.h"

namespace rb {

// What a remap did: done, or refused with the reason a player can read.
struct RemapResult {
  bool done = false;
  std::string refusal;  // empty when done; names the control that already uses the key
};

// Gives a control exactly one key (its other keys go, but Escape stays with the
// control that has it). Refused when another control uses that key, when the key
// is Escape (it always closes the menus) or unknown, or when there is no such control.
RemapResult RemapKey(std::vector<ControlBinding>& bindings, const std::string& control, Key key);
// The same for one pad button; the stick direction stays.
RemapResult RemapPadButton(std::vector<ControlBinding>& bindings, const std::string& control, PadButton button);

// "Left / A" for a control's keys, "DpadLeft" for its pad buttons; "-" when none.
std::string DescribeKeys(const ControlBinding& binding);
std::string DescribePadButtons(const ControlBinding& binding);

// Bindings as stored: {"left": {"keys": ["Left", "A"], "pad": ["DpadLeft"]}, ...}.
std::string BindingsToJson(const std::vector<ControlBinding>& bindings);
// Reads stored bindings over the defaults. Whatever cannot be read (bad JSON, an
// unknown key or button name, two controls on one key) keeps its defaults and adds
// a line to errors, naming the control and the field; unknown controls are ignored.
std::vector<ControlBinding> BindingsFromJson(const std::string& text, const std::vector<ControlBinding>& defaults,
                                             std::vector<std::string>& errors);

}  // namespace rb
