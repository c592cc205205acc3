#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "userlevels/level_file.h"

namespace rb {

class Resources;

// One file found in the levels folder: the level when it reads, else why not.
struct LevelListing {
  std::filesystem::path file;
  std::string id;                  // the file's stem, whether or not it is a safe id
  std::optional<LevelFile> level;  // none when the file was refused
  std::string error;               // why it was refused, naming the file
};

// The player's levels: <data dir>/levels/<id>.json. Reads and writes nothing outside
// that folder. Without a data directory (a headless run without --data-dir) there is
// no folder: it lists nothing and cannot save.
class LevelFolder {
 public:
  explicit LevelFolder(std::filesystem::path dataDir);

  bool HasFolder() const { return !_dir.empty(); }
  const std::filesystem::path& dir() const { return _dir; }
  // The file a level of this id lives in; empty when the id is not safe or there is no folder.
  std::filesystem::path FileOf(const std::string& id) const;

  // Every .json file in the folder, by id; a file that does not read is listed with its error.
  // At most kMaxListed files are read; more are one listing with an error.
  static constexpr std::size_t kMaxListed = 500;
  std::vector<LevelListing> List(Resources& resources) const;
  bool Read(const std::string& id, Resources& resources, LevelFile& out, std::string& error) const;
  // Writes the level (its id names the file) through a temporary file renamed over it, so a
  // crash leaves the old file or the new one; creates the folder when missing. A level that
  // would not read back (see CheckLevelEnvelope, LevelFileLimits) is not written.
  bool Write(const LevelFile& level, std::string& error) const;
  bool Remove(const std::string& id, std::string& error) const;

 private:
  std::filesystem::path _dir;
};

}  // namespace rb
