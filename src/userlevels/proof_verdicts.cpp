/*
 * Remembers the results of proof checks in a JSON file and tells whether one still applies. The
 * constructor loads the entries it can read, Find returns a verdict when both the game stamp and
 * the level hash match, and Set replaces the entry in memory. Nothing reaches the disk until Save
 * is called.
 */
#include "userlevels/proof_verdicts.h"

#include <cstdint>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "platform/base/json_io.h"
#include "platform/scene/resources.h"
#include "userlevels/level_id.h"

namespace rb {

ProofVerdicts::ProofVerdicts(std::filesystem::path dataDir) {
  // With no data directory _file stays empty: Find and Set still work in memory, and Save reports
  // the reason.
  if (dataDir.empty()) return;
  _file = dataDir / "level_proofs.json";
  std::error_code ec;
  if (!std::filesystem::is_regular_file(_file, ec)) return;
  // A damaged file only means the proofs are checked again.
  auto json = ReadJsonFile(_file, nullptr);
  if (!json || !json->is_object()) return;
  for (auto it = json->begin(); it != json->end() && _entries.size() < 10000; ++it) {
    const auto& e = it.value();
    // A key that is absent reads as null and fails its type test, so the get calls below meet the
    // types they expect. One bad entry is skipped and the others are kept.
    if (!IsSafeLevelId(it.key()) || !e.is_object() || !e.value("level", nlohmann::json()).is_string() ||
        !e.value("game", nlohmann::json()).is_string() || !e.value("wins", nlohmann::json()).is_boolean() ||
        !e.value("stars", nlohmann::json()).is_number_integer())
      continue;
    _entries[it.key()] = {e["level"].get<std::string>(), e["game"].get<std::string>(),
                          {e["wins"].get<bool>(), e["stars"].get<int>()}};
  }
}

namespace {
std::uint64_t Fnv(std::uint64_t h, const std::string& text) {
  // This is FNV-1a, xor before multiply. Passing an earlier result as h continues that hash, which
  // is how GameStamp chains many strings.
  for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
  return h;
}
constexpr std::uint64_t kFnvStart = 14695981039346656037ull;

std::string Hex(std::uint64_t h) {
  // Sixteen hex digits and the terminating zero.
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
  return hex;
}
}  // namespace

std::string ProofVerdicts::LevelHash(const LevelFile& level) { return Hex(Fnv(kFnvStart, DumpJson(LevelFileJson(level)))); }

std::string ProofVerdicts::GameStamp(const Resources& resources) {
  std::uint64_t h = Fnv(kFnvStart, RB_VERSION);
  for (const auto& root : resources.roots()) {
    std::error_code ec;
    std::vector<std::string> files;
    for (std::filesystem::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec))
      if (it->is_regular_file(ec) && it->path().extension() == ".json")
        files.push_back(std::filesystem::relative(it->path(), root, ec).generic_string() + ":" +
                        std::to_string(it->file_size(ec)));
    // Directory iteration has no fixed order, so without the sort the same content could give
    // different stamps. A 120-byte file enters as "Maps/a.json:120", relative to its root, so
    // moving the game's folder changes nothing.
    std::sort(files.begin(), files.end());
    for (const auto& f : files) h = Fnv(h, f);
  }
  return std::string(RB_VERSION) + "-" + Hex(h);
}

std::optional<ProofVerdicts::Verdict> ProofVerdicts::Find(const LevelFile& level, const std::string& gameStamp) const {
  auto it = _entries.find(level.id);
  if (it == _entries.end() || it->second.gameStamp != gameStamp || it->second.levelHash != LevelHash(level))
    return std::nullopt;
  return it->second.verdict;
}

void ProofVerdicts::Set(const LevelFile& level, const std::string& gameStamp, Verdict verdict) {
  _entries[level.id] = {LevelHash(level), gameStamp, verdict};
}

bool ProofVerdicts::Save(std::string& error) const {
  if (_file.empty()) {
    error = "no data directory to keep proof checks in";
    return false;
  }
  nlohmann::json json = nlohmann::json::object();
  for (const auto& [id, e] : _entries)
    json[id] = {{"level", e.levelHash}, {"game", e.gameStamp}, {"wins", e.verdict.wins}, {"stars", e.verdict.stars}};
  return WriteJsonFile(_file, json, &error);
}

}  // namespace rb
