#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "app/replay.h"
#include "platform/store/store_snapshot.h"

namespace rb {

class InputSystem;

// The level run being played, kept from its level's start so it can be played again
// (a bug report, a rewind): every change of the named controls by frame, each frame's time
// step, the run's seed and the save as it was when the level began. Frame 0 is the frame the
// level started in, as in a recording made with --level. The runner owns it and offers it to
// the scene as a service (scene.Service<RunRecorder>()), window and headless alike.
class RunRecorder {
 public:
  explicit RunRecorder(std::uint32_t seed) : _seed(seed) {}

  // Before each frame's engine work: the frame's number in the process, its time step in
  // seconds and the controls held for it.
  void BeginFrame(long frame, double dt, const InputSystem& input);
  // A level's map is about to be built: the save as it is now is the one the run starts from.
  void LevelBuilding(StoreSnapshot save) { _pendingSave = std::move(save); }
  // A level started in process frame `frame` (the one before the current, when it started
  // between frames): the last run is dropped and this one kept from here. `level` is the
  // number the menus show (0 outside the worlds), `map` its map template, `mapHash` the map
  // file's stamp.
  void LevelStarted(long frame, int level, const std::string& map, const std::string& mapHash);

  // True once a level has started.
  bool running() const { return _running; }
  std::uint32_t seed() const { return _seed; }
  int level() const { return _level; }
  // The run's inputs and frame times from its level's start, stamped with its map.
  const Replay& input() const { return _input; }
  // The save's values as they were when the level began.
  const StoreSnapshot& saveAtStart() const { return _save; }
  // Frames recorded from the level's start (the start frame included).
  long frames() const { return _running ? _lastFrame - _startFrame + 1 : 0; }

 private:
  void RecordHeld(long at, const std::map<std::string, bool>& held);

  std::uint32_t _seed;
  bool _running = false;
  int _level = 0;
  long _startFrame = 0;
  long _lastFrame = -1;  // process frame of the last BeginFrame
  double _lastDt = 0;
  std::map<std::string, bool> _lastHeld;  // of the last BeginFrame
  std::map<std::string, bool> _recordedHeld;  // as the recording has them
  Replay _input;
  StoreSnapshot _pendingSave;
  StoreSnapshot _save;
};

}  // namespace rb
