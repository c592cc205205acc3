/*
 * Turns held controls and frame times into a replay counted from the level's start. Each frame is
 * bracketed by BeginFrame and EndFrame, as a control change between them is filed under the
 * current frame and a later one under the next. RecordHeld compares with what the recording
 * already has, so a change seen both as an event and in the frame's poll is written once.
 */
#include "app/run_recorder.h"

#include <algorithm>

#include "platform/base/local_clock.h"
#include "platform/input/control_binding.h"
#include "platform/input/input_system.h"

namespace rb {

void RunRecorder::BeginFrame(long frame, double dt, const InputSystem& input) {
  std::map<std::string, bool> held;
  for (const std::string& name : input.ControlNames())
    if (RecordedControl(name)) held[name] = input.ControlHeld(name);
  _lastFrame = frame;
  _lastDt = dt;
  _collecting = frame;
  _held = held;
  if (!_running || _ended) return;
  const long at = frame - _startFrame;
  _input.RecordFrameTime(at, dt);
  // Changes the input did not announce still reach the recording.
  RecordHeld(at, held);
}

void RunRecorder::ControlChanged(const std::string& control, bool held) {
  if (!RecordedControl(control)) return;
  _held[control] = held;
  // A change from before the run's first frame would get a negative number, so it is left out;
  // _held still has it.
  if (!_running || _ended || _collecting < _startFrame) return;
  RecordHeld(_collecting - _startFrame, {{control, held}});
}

void RunRecorder::LevelStarted(long frame, int level, const std::string& map, const std::string& mapHash) {
  _running = true;
  _ended = false;
  _level = level;
  _startFrame = frame;
  _input = Replay{};
  _input.SetLevel(map, mapHash);
  _startedAt = FormatLocalDateTime(LocalClock::Current().Now());
  _save = std::move(_pendingSave);
  _pendingSave.clear();
  _recordedHeld.clear();
  // The start frame's time step, when that frame has begun (else a plain frame), and the
  // controls held as it starts.
  const bool begun = _lastFrame == frame;
  _input.RecordFrameTime(0, begun ? _lastDt : 1.0 / 60);
  RecordHeld(0, _held);
}

void RunRecorder::LevelEnded(long lastFrame) {
  if (!_running || _ended) return;
  _ended = true;
  // Never before the start: a level started in frame 10 and ended with lastFrame 9 still counts
  // one frame.
  _endFrame = std::max(_startFrame, lastFrame);
}

void RunRecorder::RecordHeld(long at, const std::map<std::string, bool>& held) {
  for (const auto& [name, down] : held) {
    auto it = _recordedHeld.find(name);
    const bool was = it != _recordedHeld.end() && it->second;
    if (was != down) _input.Record(at, name, down);
    _recordedHeld[name] = down;
  }
}

}  // namespace rb
