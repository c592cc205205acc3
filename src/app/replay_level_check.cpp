/*
 * Ties a recording to its level by map path and a hash of the map file. StampReplayLevel stores
 * both and ReplayFitsLevel compares them with the current ones, so changing the hash function
 * invalidates hashes already saved.
 */
#include "app/replay_level_check.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "app/replay.h"
#include "platform/scene/resources.h"

namespace rb {

std::string LevelContentHash(Resources& resources, const std::string& mapPath) {
  auto file = resources.Locate(mapPath, {".json"});
  if (!file) return "";
  std::ifstream in(*file, std::ios::binary);
  if (!in) return "";
  // FNV-1a over the raw bytes, wrapping at 64 bits. The unsigned cast stops bytes from 0x80 up
  // being sign-extended where char is signed.
  std::uint64_t h = 14695981039346656037ull;
  for (std::istreambuf_iterator<char> it(in), end; it != end; ++it)
    h = (h ^ static_cast<unsigned char>(*it)) * 1099511628211ull;
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
  return hex;
}

void StampReplayLevel(Replay& replay, Resources& resources, const std::string& mapPath) {
  replay.SetLevel(mapPath, LevelContentHash(resources, mapPath));
}

bool ReplayFitsLevel(const Replay& replay, const std::string& label, Resources& resources, const std::string& mapPath,
                     std::string& error) {
  if (replay.level().empty()) return true;
  if (replay.level() != mapPath) {
    error = label + ": recorded on " + replay.level() + ", this run plays " + (mapPath.empty() ? "no level" : mapPath);
    return false;
  }
  std::string hash = LevelContentHash(resources, mapPath);
  // A stamp without a hash is checked by path alone; one with a hash is refused when the map
  // cannot be read now.
  if (!replay.contentHash().empty() && replay.contentHash() != hash) {
    error = label + ": recorded on another version of " + mapPath + " (content " + replay.contentHash() + ", now " +
            (hash.empty() ? "unreadable" : hash) + "); record it again";
    return false;
  }
  return true;
}

}  // namespace rb
