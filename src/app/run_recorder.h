#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "app/replay.h"
#include "platform/store/store_snapshot.h"

namespace rb {

class InputSystem;

// The level run being played, kept from its level's start so it can be played again
// (a bug report, a rewind): every change of the named controls (not those two's own) by
// frame, each frame's time step, the run's seed, the local time and the save as they were
// when the level began. Frame 0 is the frame the level started in, as in a recording made
// with --level. The runner owns it and offers it to the scene as a service
// (scene.Service<RunRecorder>()), window and headless alike.
class RunRecorder {
 public:
  explicit RunRecorder(std::uint32_t seed) : _seed(seed) {}

  // Before each frame's engine work: the frame's number in the process, its time step in
  // seconds and the controls held for it.
  void BeginFrame(long frame, double dt, const InputSystem& input);
  // After the frame's engine work: changes from now on belong to the next frame.
  void EndFrame() { _collecting = _lastFrame + 1; }
  // A control's held state changed (the input's onControlChanged), before or during a
  // frame: kept in order, so a press and release within one frame plays back as both.
  void ControlChanged(const std::string& control, bool held);
  // A level's map is about to be built: the save as it is now is the one the run starts from.
  void LevelBuilding(StoreSnapshot save) { _pendingSave = std::move(save); }
  // A level started in process frame `frame` (the one before the current, when it started
  // between frames): the last run is dropped and this one kept from here. `level` is the
  // number the menus show (0 outside the worlds), `map` its map template, `mapHash` the map
  // file's stamp.
  void LevelStarted(long frame, int level, const std::string& map, const std::string& mapHash);

  // The level's map is being cleared: frames after `lastFrame` (a process frame) are not
  // part of the run. The run is kept until the next level starts.
  void LevelEnded(long lastFrame);

  // True once a level has started (and after it ended, until the next starts).
  bool running() const { return _running; }
  // True once the level run ended.
  bool ended() const { return _ended; }
  std::uint32_t seed() const { return _seed; }
  int level() const { return _level; }
  // The run's inputs and frame times from its level's start, stamped with its map.
  const Replay& input() const { return _input; }
  // The save's values as they were when the level began.
  const StoreSnapshot& saveAtStart() const { return _save; }
  // The local date and time the level started at ("2025-01-01 09:00:00").
  const std::string& startedAt() const { return _startedAt; }
  // Frames of the run from the level's start (the start frame included). input() may hold
  // changes of one frame more when the level ended before that frame's steps.
  long frames() const { return _running ? (_ended ? _endFrame : _lastFrame) - _startFrame + 1 : 0; }

 private:
  void RecordHeld(long at, const std::map<std::string, bool>& held);

  std::uint32_t _seed;
  bool _running = false;
  bool _ended = false;
  long _endFrame = 0;  // last process frame of an ended run
  int _level = 0;
  long _startFrame = 0;
  long _lastFrame = -1;  // process frame of the last BeginFrame
  double _lastDt = 0;
  long _collecting = 0;  // process frame the next control change belongs to
  std::map<std::string, bool> _held;  // as the input has them now
  std::map<std::string, bool> _recordedHeld;  // as the recording has them
  Replay _input;
  std::string _startedAt;
  StoreSnapshot _pendingSave;
  StoreSnapshot _save;
};

}  // namespace rb
