#pragma once

#include <string>
#include <vector>

#include "platform/input/gamepad.h"
#include "platform/input/key.h"

namespace rb {

// A direction of the left stick that counts as a control being held.
enum class StickDirection { None, Left, Right, Up, Down };

// What holds a named control: any of its keys, pad buttons, or the stick pushed its way.
struct ControlBinding {
  std::string name;
  std::vector<Key> keys;
  std::vector<PadButton> padButtons;
  StickDirection stick = StickDirection::None;
};

// How far (0..1) the stick must be pushed to count as held.
constexpr float kStickThreshold = 0.5f;

// left, right, jump, use, magnet, pause and rewind on keyboard and pad.
std::vector<ControlBinding> DefaultControlBindings();

}  // namespace rb
