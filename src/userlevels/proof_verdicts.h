#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "userlevels/level_file.h"

namespace rb {

class Resources;

// What the last check of a level's proof found, kept in <data dir>/level_proofs.json so
// the game need not replay every proof while it runs. A verdict holds for the level file
// it was made on and the game that made it: a changed file or another game is unchecked.
class ProofVerdicts {
 public:
  struct Verdict {
    bool wins = false;
    int stars = 0;
  };

  explicit ProofVerdicts(std::filesystem::path dataDir);

  // A short hash of what a level holds, the same however its file is laid out.
  static std::string LevelHash(const LevelFile& level);
  // Names the game a check ran in: its version and the names and sizes of its content's
  // files, so changed content has its proofs checked again.
  static std::string GameStamp(const Resources& resources);

  // The verdict on this level as it is now, made by a game of `gameStamp`; none when unchecked.
  std::optional<Verdict> Find(const LevelFile& level, const std::string& gameStamp) const;
  void Set(const LevelFile& level, const std::string& gameStamp, Verdict verdict);
  // Writes the file (atomically); false with the reason when it cannot.
  bool Save(std::string& error) const;

 private:
  struct Entry {
    std::string levelHash;
    std::string gameStamp;
    Verdict verdict;
  };
  std::filesystem::path _file;
  std::map<std::string, Entry> _entries;  // by level id
};

}  // namespace rb
