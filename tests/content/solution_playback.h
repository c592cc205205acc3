#pragma once

#include <functional>
#include <string>

#include "app/replay.h"

namespace rb {

class HeadlessGame;

struct SolutionRun {
  long wonAt = -1;       // frame the win screen was asked for; -1: not won
  std::string mismatch;  // where the state first left the recording's hashes; empty: it never did
  long checked = 0;      // checkpoints compared
  std::string refused;   // why the recording does not fit the level; then nothing was played
};

// Feeds a recording frame by frame from a level just started, checking that it was made on
// that level and its state hashes,
// until the win screen is asked for or `settleFrames` past its last change.
SolutionRun PlayRecording(HeadlessGame& game, const Replay& replay, const std::string& label, long settleFrames,
                          const std::function<void(long frame)>& afterFrame = {});

}  // namespace rb
