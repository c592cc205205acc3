#include "app/run_recorder.h"

#include "platform/input/input_system.h"

namespace rb {

void RunRecorder::BeginFrame(long frame, double dt, const InputSystem& input) {
  std::map<std::string, bool> held;
  for (const std::string& name : input.ControlNames()) held[name] = input.ControlHeld(name);
  _lastFrame = frame;
  _lastDt = dt;
  _lastHeld = held;
  if (!_running) return;
  const long at = frame - _startFrame;
  _input.RecordFrameTime(at, dt);
  RecordHeld(at, held);
}

void RunRecorder::LevelStarted(long frame, int level, const std::string& map, const std::string& mapHash) {
  _running = true;
  _level = level;
  _startFrame = frame;
  _input = Replay{};
  _input.SetLevel(map, mapHash);
  _save = std::move(_pendingSave);
  _pendingSave.clear();
  _recordedHeld.clear();
  // The start frame's time step and controls, when that frame has begun; else a plain frame.
  const bool begun = _lastFrame == frame;
  _input.RecordFrameTime(0, begun ? _lastDt : 1.0 / 60);
  if (begun) RecordHeld(0, _lastHeld);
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
