#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace rb {

// What a check of one file in the player's levels folder found.
struct SavedLevelCheck {
  std::string file;
  std::string error;     // why the file does not read, or why its proof no longer wins
  bool readable = false;
  bool hasProof = false;
  bool proven = false;   // its proof run wins the level
  int stars = 0;         // of the proof's win
};

// Reads every level in <dataDir>/levels against the content at `contentRoots` and replays
// the proofs that have no verdict yet for this game and this file (every proof when
// `recheck`), keeping the verdicts in the data directory for "My levels". Runs games headless
// in this process (see CheckLevelProof): call it before the game's own engine starts.
std::vector<SavedLevelCheck> CheckSavedLevels(const std::filesystem::path& dataDir,
                                              const std::vector<std::filesystem::path>& contentRoots, bool recheck);

}  // namespace rb
