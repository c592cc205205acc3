#pragma once

#include <string>

#include "app/replay.h"
#include "app/state_hash.h"

namespace rb {

class Scene;

// Writes a checkpoint into a recording each time the fixed steps pass a multiple of its
// hashEvery; called at the end of every frame with the steps run since the recording began.
class StateHashRecorder {
 public:
  static constexpr int kDefaultEvery = 5;  // 0.1 s of game time

  explicit StateHashRecorder(Replay& recording, int every = kDefaultEvery);
  void AfterFrame(Scene& scene, long frame, long steps);

 private:
  Replay& _recording;
  long _lastSteps = 0;
  StateHashes _last;
};

// Compares a run with the checkpoints of its recording, frame by frame; after the first
// difference it says where and stops comparing.
class StateHashChecker {
 public:
  explicit StateHashChecker(const Replay& recording) : _recording(recording) {}
  // False once the run has left the recording.
  bool AfterFrame(Scene& scene, long frame, long steps);
  bool diverged() const { return !_mismatch.empty(); }
  // "frame 412, step 343 (matched at step 338): body:Map/Ball differs first (2 parts differ)"
  const std::string& mismatch() const { return _mismatch; }
  long checked() const { return static_cast<long>(_next); }

 private:
  const Replay& _recording;
  std::size_t _next = 0;
  long _lastMatchedStep = 0;
  StateHashes _expected;
  std::string _mismatch;
};

}  // namespace rb
