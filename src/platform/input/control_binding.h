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

// Writes a bug report. Not part of what a level run records: playing one back must not
// write another.
inline constexpr const char* kBugReportControl = "bugReport";
// Winds the level back (with the rewind assist on). Not recorded either: a run played
// again, by a rewind or a report, must not wind itself back.
inline constexpr const char* kRewindControl = "rewind";
// Whether a level run's recording keeps this control's changes.
inline bool RecordedControl(const std::string& name) { return name != kBugReportControl && name != kRewindControl; }

// left, right, jump, use, magnet, pause and rewind on keyboard and pad; bugReport on F8.
std::vector<ControlBinding> DefaultControlBindings();

}  // namespace rb
