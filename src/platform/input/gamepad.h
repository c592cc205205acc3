#pragma once

namespace rb {

// Buttons of a standard game controller, by position (A is the bottom face button).
enum class PadButton {
  A, B, X, Y, Back, Start, Guide, LeftStick, RightStick, LeftShoulder, RightShoulder,
  DpadUp, DpadDown, DpadLeft, DpadRight, Count
};
constexpr int kPadButtonCount = static_cast<int>(PadButton::Count);

// Axes in -1..1; the stick's y is negative when pushed up. Triggers are 0..1.
enum class PadAxis { LeftX, LeftY, RightX, RightY, TriggerLeft, TriggerRight, Count };
constexpr int kPadAxisCount = static_cast<int>(PadAxis::Count);

}  // namespace rb
