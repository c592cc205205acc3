#pragma once

#include <string>
#include <vector>

namespace rb {

// A list of steps that drive a run, read from JSON:
// [{"wait": 1.5}, {"frames": 30}, {"hold": "right"}, {"release": "right"},
//  {"click": "Canvas/Panel/ButtonPlay"}, {"screenshot": "out.png"}, {"waitFor": "Canvas/Panel"},
//  {"replay": "tests/solutions/map_1.json"}]
// "wait" counts seconds of real (frame) time; "waitFor" waits until the object is shown
// (active, its canvases enabled; at most "timeout" seconds, default 10); "replay" feeds a recorded
// replay whose frame 0 is the first frame from the step's start on which a fixed step
// begins with the frame (as at a level start), and ends after its last change.
// A click with "ifShown": true is skipped when its button is not shown (an offer that a
// random roll may or may not bring up).
struct ScriptStep {
  enum class Kind { Wait, Frames, Hold, Release, Click, Screenshot, WaitFor, Replay };
  Kind kind;
  double seconds = 0;
  long frames = 0;
  std::string text;  // control name, object path or file
  double timeout = 10;
  bool ifShown = false;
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
