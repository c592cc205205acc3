#pragma once

#include <cstddef>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace rb {

class Resources;

// A winning run of a level, carried in its file so others can see it can be won.
struct LevelProof {
  nlohmann::json run;  // a replay recording, as app/replay.h writes it
  int stars = 0;       // 0 to 3
  double seconds = 0;  // game time from the start to the win screen
};

// A player's level, the file <data dir>/levels/<id>.json:
// {"format": "rollbound-level", "version": 1, "name": "...", "map": {map template},
//  "proof": {"stars": 3, "seconds": 12.5, "run": {replay}}}
// The map is a template as the game loads a level map from content (a MapManager root,
// terrain and placed templates), referring only to the game's own templates.
struct LevelFile {
  static constexpr const char* kFormat = "rollbound-level";
  static constexpr int kVersion = 1;

  std::string id;  // from the file name; see IsSafeLevelId
  std::string name;
  nlohmann::json map;
  std::optional<LevelProof> proof;
};

// What a level file may hold: more is refused as damaged or hostile.
struct LevelFileLimits {
  static constexpr std::uintmax_t kMaxFileBytes = 2 * 1024 * 1024;
  static constexpr std::size_t kMaxNameLength = 64;
  static constexpr std::size_t kMaxObjects = 4000;       // objects in the map tree
  static constexpr std::size_t kMaxDepth = 24;           // children nested
  static constexpr std::size_t kMaxRunChanges = 100000;  // control changes of a proof
  // Proofs are replayed before the game starts: a run of minutes at most.
  static constexpr double kMaxRunSeconds = 10 * 60;
};

// Checks all of a level document but what its map holds: its format, version, name and
// fields, and its proof's. False with one message naming `label` and what is wrong.
bool CheckLevelEnvelope(const nlohmann::json& document, const std::string& label, std::string& error);
// Checks a parsed level document, its map against `resources` (see CheckUserMap).
// False with one message naming `label` (the file) and what is wrong.
bool ParseLevelFile(const nlohmann::json& document, const std::string& label, Resources& resources, LevelFile& out,
                    std::string& error);
// Reads and checks <file>; the id comes from the file name and must be safe.
bool ReadLevelFile(const std::filesystem::path& file, Resources& resources, LevelFile& out, std::string& error);
// The document of a level, as ReadLevelFile reads it back.
nlohmann::json LevelFileJson(const LevelFile& level);

}  // namespace rb
