/*
 * Maps level ids to files in one folder, and lists, reads, writes and removes them. Read, Write
 * and Remove get their path from FileOf, where an empty path means a refused id or no folder, and
 * they stop there. List walks the directory instead and keeps refused files as entries with their
 * error.
 */
#include "userlevels/level_folder.h"

#include <algorithm>
#include <system_error>

#include "platform/base/data_directory.h"
#include "platform/base/json_io.h"
#include "userlevels/level_id.h"

namespace rb {

namespace fs = std::filesystem;

// An empty data directory stays empty; joining it would give the relative path "levels" under the
// working directory.
LevelFolder::LevelFolder(fs::path dataDir) : _dir(dataDir.empty() ? fs::path() : dataDir / "levels") {}

fs::path LevelFolder::FileOf(const std::string& id) const {
  if (!HasFolder() || !IsSafeLevelId(id)) return {};
  return _dir / (id + ".json");
}

std::vector<LevelListing> LevelFolder::List(Resources& resources) const {
  std::vector<LevelListing> out;
  if (!HasFolder()) return out;
  std::error_code ec;
  if (!fs::is_directory(_dir, ec)) return out;
  std::vector<fs::path> files;
  for (fs::directory_iterator it(_dir, ec), end; !ec && it != end; it.increment(ec))
    if (it->path().extension() == ".json") files.push_back(it->path());
  // Directory order is unspecified; sorting makes the list, and the choice of files under the
  // limit, repeatable.
  std::sort(files.begin(), files.end());
  for (std::size_t i = 0; i < files.size(); ++i) {
    // With 503 files, 500 are read and one last entry reports the other 3.
    if (i == kMaxListed) {
      out.push_back({_dir, "", std::nullopt,
                     _dir.string() + ": " + std::to_string(files.size() - kMaxListed) + " more level files left unread (at most " +
                         std::to_string(kMaxListed) + " are listed)"});
      break;
    }
    LevelListing listing{files[i], files[i].stem().string(), std::nullopt, ""};
    LevelFile level;
    if (ReadLevelFile(files[i], resources, level, listing.error)) listing.level = std::move(level);
    out.push_back(std::move(listing));
  }
  return out;
}

bool LevelFolder::Read(const std::string& id, Resources& resources, LevelFile& out, std::string& error) const {
  fs::path file = FileOf(id);
  if (file.empty()) {
    error = HasFolder() ? "\"" + id + "\" is not a level id" : "there is no levels folder without a data directory";
    return false;
  }
  return ReadLevelFile(file, resources, out, error);
}

bool LevelFolder::Write(const LevelFile& level, std::string& error) const {
  fs::path file = FileOf(level.id);
  if (file.empty()) {
    error = HasFolder() ? "cannot save a level as \"" + level.id + "\": not a level id"
                        : "cannot save a level without a data directory";
    return false;
  }
  // Never write what would not read back.
  const nlohmann::json document = LevelFileJson(level);
  if (!CheckLevelEnvelope(document, file.string(), error)) return false;
  // As WriteJsonFile lays it out.
  if (document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace).size() + 1 > LevelFileLimits::kMaxFileBytes) {
    error = file.string() + ": the level is too large to save (a level is at most " +
            std::to_string(LevelFileLimits::kMaxFileBytes) + " bytes)";
    return false;
  }
  // Created only after the checks, so a refused level leaves no new folder behind.
  if (!EnsureDirectory(_dir, &error)) return false;
  return WriteJsonFile(file, document, &error);
}

bool LevelFolder::Remove(const std::string& id, std::string& error) const {
  fs::path file = FileOf(id);
  std::error_code ec;
  // A file that does not exist counts as a failure too: remove returns false with ec clear, and
  // the message then gives no cause.
  if (file.empty() || !fs::remove(file, ec)) {
    error = (file.empty() ? "\"" + id + "\"" : file.string()) + ": cannot remove the level" +
            (ec ? ": " + ec.message() : "");
    return false;
  }
  return true;
}

}  // namespace rb
