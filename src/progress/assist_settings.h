#pragma once

#include <vector>

#include "core/reactive_property.h"

namespace rb {

// The player's assist and accessibility choices, each persisted under its own store key
// and read again on the first use after a start. Percentages are whole numbers; a stored
// value that is not one of the offered choices reads as the default, so a damaged save
// never slows the game to a crawl or hides the hold buttons.
class AssistSettings {
 public:
  // Game speed in percent of normal: 100, 75 or 50. "AssistSpeed".
  static IntReactiveProperty& Speed();
  // UI texts drawn larger. "AssistLargeText".
  static BoolReactiveProperty& LargeText();
  // A high-contrast outline on the ball and on hazards. "AssistHighContrast".
  static BoolReactiveProperty& HighContrast();
  // Calmer shakes and no fast flashing. "AssistReducedMotion".
  static BoolReactiveProperty& ReducedMotion();
  // How far a shake reaches when the player asked for calmer ones.
  static constexpr float kCalmShakeShare = 0.25f;
  // The on-screen hold buttons' size in percent: 100, 125 or 150. "AssistButtonSize".
  static IntReactiveProperty& ButtonSize();
  // The on-screen hold buttons' opacity in percent of their authored alpha: 100, 200,
  // 300 (solid) or 50. "AssistButtonOpacity".
  static IntReactiveProperty& ButtonOpacity();
  // A tap on a roll button starts rolling, another tap stops. "AssistTapToRoll".
  static BoolReactiveProperty& TapToRoll();
  // Holding the rewind control (or its on-screen button) takes play back. "AssistRewind".
  static BoolReactiveProperty& Rewind();

  static const std::vector<int>& SpeedChoices();
  static const std::vector<int>& ButtonSizeChoices();
  static const std::vector<int>& ButtonOpacityChoices();
  // The choice after `value` in `choices`, wrapping round; the first for an unknown value.
  static int NextChoice(const std::vector<int>& choices, int value);

  // Multiplier of the game clock while a level is played: 1, 0.75 or 0.5.
  static double SpeedScale();
  // Multiplier of UI font sizes.
  static float TextScale();
  static constexpr float kLargeTextScale = 1.3f;

  // Drops every value, so the next read starts from the store again.
  static void ResetForTests();
};

}  // namespace rb
