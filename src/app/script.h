#pragma once

#include <string>
#include <vector>

#include "core/vec.h"

namespace rb {

// A list of steps that drive a run, read from JSON:
// [{"wait": 1.5}, {"frames": 30}, {"hold": "right"}, {"release": "right"},
//  {"click": "Canvas/Panel/ButtonPlay"}, {"screenshot": "out.png"}, {"waitFor": "Canvas/Panel"},
//  {"replay": "content/Solutions/map_1.json"}, {"drag": [[2, 5], [4, 5]], "seconds": 0.3}]
// "wait" counts seconds of real (frame) time; "waitFor" waits until the object is shown
// (active, its canvases enabled; at most "timeout" seconds, default 10); "replay" feeds a recorded
// replay whose frame 0 is the first frame from the step's start on which a fixed step
// begins with the frame (as at a level start), and ends after its last change; with
// "from": "levelStart" its frame 0 is the start of the level that started last (waiting for
// the next when an earlier replay step played that one), so it plays as a direct start does.
// "drag" presses the pointer at the first point, moves it along the others over "seconds"
// (default 0.25) and lets go on the frame after; the points are world units, or logical
// screen pixels with "screen": true. World points follow the camera as it moves.
// A click with "ifShown": true is skipped when its button is not shown (an offer that a
// random roll may or may not bring up).
// Devices, fed as a real keyboard or pad would be: {"key": "Down"} and {"pad": "A"} tap
// (down now, up the next frame, one frame per tap); {"keyDown"/"keyUp": "Right"} and
// {"padDown"/"padUp": "DpadRight"} hold and let go; a replay with "via": "keys" or "pad"
// presses each control's first key or pad button instead of setting the control.
// The pointer as a mouse or finger moves it, at logical screen pixels (1280x720, y down):
// {"pointerDown": [x, y]}, {"pointerMove": [x, y]}, {"pointerUp": [x, y]}, one a frame.
// {"expectFocus": "Main/Menu/PlayBtn"} fails the run unless that button has the menu
// focus; {"windowFocus": false} acts as the window losing (true: regaining) the focus.
struct ScriptStep {
  enum class Kind {
    Wait, Frames, Hold, Release, Click, Screenshot, WaitFor, Replay,
    Key, KeyDown, KeyUp, Pad, PadDown, PadUp, ExpectFocus, WindowFocus, Drag,
    PointerDown, PointerMove, PointerUp
  };
  enum class Via { Controls, Keys, Pad };
  Kind kind;
  double seconds = 0;
  long frames = 0;
  std::string text;  // control name, object path or file
  double timeout = 10;
  bool ifShown = false;
  Via via = Via::Controls;  // replay steps
  bool fromLevelStart = false;  // replay steps
  bool flag = false;        // windowFocus
  std::vector<Vec2> points;  // drag: the pointer's path; pointer steps: where it is
  bool screen = false;       // drag: points are screen pixels, not world units
};

class Script {
 public:
  bool Load(const std::string& file, std::string& error);
  bool Parse(const std::string& json, const std::string& label, std::string& error);
  const std::vector<ScriptStep>& steps() const { return _steps; }
  bool HasStep(ScriptStep::Kind kind) const;

 private:
  std::vector<ScriptStep> _steps;
};

}  // namespace rb
