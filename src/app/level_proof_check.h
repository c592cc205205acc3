#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "userlevels/level_file.h"

namespace rb {

// Whether a level's proof run still wins it.
struct ProofVerdict {
  bool wins = false;
  int stars = 0;
  double seconds = 0;   // game time to the win screen
  std::string problem;  // when it does not win: why, naming the level's file
};

// Replays the level's proof from the level's start in a fresh headless game of the content
// at `contentRoots` (empty: the game's own), as "show me" plays it.
// It runs in this process and uses the game's process-wide state (the level state, the
// message broker): call it only while no other game runs (--validate, tests).
ProofVerdict CheckLevelProof(const LevelFile& level, const std::vector<std::filesystem::path>& contentRoots = {});

}  // namespace rb
