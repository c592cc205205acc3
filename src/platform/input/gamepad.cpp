/*
 * Converts pad buttons to names and back through one table indexed by enum value.
 */
#include "platform/input/gamepad.h"

#include <array>

namespace rb {

namespace {
// The order must follow the values of PadButton, or both directions give wrong names.
constexpr std::array<std::string_view, kPadButtonCount> kNames = {
    "A", "B", "X", "Y", "Back", "Start", "Guide", "LeftStick", "RightStick", "LeftShoulder", "RightShoulder",
    "DpadUp", "DpadDown", "DpadLeft", "DpadRight"};
}  // namespace

std::string_view PadButtonName(PadButton button) {
  int i = static_cast<int>(button);
  return i >= 0 && i < kPadButtonCount ? kNames[i] : "?";
}

// The match is exact, including case; \"?\" is not in the table and gives nullopt.
std::optional<PadButton> PadButtonFromName(std::string_view name) {
  for (int i = 0; i < kPadButtonCount; ++i)
    if (kNames[i] == name) return static_cast<PadButton>(i);
  return std::nullopt;
}

}  // namespace rb
