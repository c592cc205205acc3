/*
 * Stores a run's state hashes as checkpoints that hold only what changed, and checks another run
 * against them. The recorder keeps the last full state to find the changes; the checker rebuilds
 * that state by applying the checkpoints in order. The checker needs a call for each frame: a
 * checkpoint whose frame is passed over stays the next one, and those after it are not reached.
 */
#include "app/state_hash_track.h"

namespace rb {

StateHashRecorder::StateHashRecorder(Replay& recording, int every) : _recording(recording) {
  _recording.SetHashEvery(every);
}

void StateHashRecorder::AfterFrame(Scene& scene, long frame, long steps) {
  const int every = _recording.hashEvery();
  // Integer division tells whether a multiple was passed. With every = 5, after a checkpoint at
  // step 6, step 9 adds nothing and step 12 adds one; several multiples passed in one frame still
  // give one checkpoint.
  if (steps / every == _lastSteps / every) return;
  _lastSteps = steps;
  StateHashes now = HashSimulationState(scene);
  Replay::Checkpoint cp{frame, steps, {}};
  for (const auto& [part, hash] : now) {
    auto it = _last.find(part);
    if (it == _last.end() || it->second != hash) cp.changed[part] = hash;
  }
  // An empty value marks a part that is gone, so that the checker drops it instead of expecting
  // its old hash.
  for (const auto& [part, hash] : _last)
    if (!now.count(part)) cp.changed[part] = std::nullopt;
  _last = std::move(now);
  _recording.AddCheckpoint(std::move(cp));
}

bool StateHashChecker::AfterFrame(Scene& scene, long frame, long steps) {
  const auto& checkpoints = _recording.checkpoints();
  if (diverged()) return false;
  if (_next >= checkpoints.size() || checkpoints[_next].frame != frame) return true;
  const Replay::Checkpoint& cp = checkpoints[_next++];
  std::string where = "frame " + std::to_string(frame) + ", step " + std::to_string(cp.step) + " (matched at step " +
                      std::to_string(_lastMatchedStep) + "): ";
  // With different step counts the two states belong to different moments, so comparing their
  // hashes would say nothing.
  if (steps != cp.step) {
    _mismatch = where + "the run had " + std::to_string(steps) + " fixed steps, the recording " + std::to_string(cp.step);
    return false;
  }
  for (const auto& [part, hash] : cp.changed) {
    if (hash) _expected[part] = *hash;
    else _expected.erase(part);
  }
  StateHashes now = HashSimulationState(scene);
  std::string first;
  int differ = 0;
  // Both maps are sorted: walk them together, the first key to differ is reported.
  auto a = _expected.begin();
  auto b = now.begin();
  while (a != _expected.end() || b != now.end()) {
    std::string part;
    std::string how;
    // The smaller key is in one map only. Expected {a, c} against now {b, c} gives a as missing,
    // then b as new, then compares c; with c equal, two parts differ and a is reported.
    if (b == now.end() || (a != _expected.end() && a->first < b->first)) {
      part = a->first;
      how = " is missing";
      ++a;
    } else if (a == _expected.end() || b->first < a->first) {
      part = b->first;
      how = " was not in the recording";
      ++b;
    } else {
      bool same = a->second == b->second;
      part = a->first;
      how = " differs";
      ++a;
      ++b;
      if (same) continue;
    }
    if (differ++ == 0) first = part + how;
  }
  if (differ == 0) {
    _lastMatchedStep = cp.step;
    return true;
  }
  _mismatch = where + first + " first (" + std::to_string(differ) + (differ == 1 ? " part differs)" : " parts differ)");
  return false;
}

}  // namespace rb
