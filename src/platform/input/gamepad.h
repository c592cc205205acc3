#pragma once

#include <optional>
#include <string_view>

namespace rb {

// Buttons of a standard game controller, by position (A is the bottom face button).
enum class PadButton {
  A, B, X, Y, Back, Start, Guide, LeftStick, RightStick, LeftShoulder, RightShoulder,
  DpadUp, DpadDown, DpadLeft, DpadRight, Count
};
constexpr int kPadButtonCount = static_cast<int>(PadButton::Count);

// "A", "Start", "DpadLeft"; "?" for out-of-range values.
std::string_view PadButtonName(PadButton button);
// The button of a name (exact match, as PadButtonName writes it).
std::optional<PadButton> PadButtonFromName(std::string_view name);

// Axes in -1..1; the stick's y is negative when pushed up. Triggers are 0..1.
enum class PadAxis { LeftX, LeftY, RightX, RightY, TriggerLeft, TriggerRight, Count };
constexpr int kPadAxisCount = static_cast<int>(PadAxis::Count);

}  // namespace rb
