/*
 * Holds a recording of control changes, frame times and state hashes, and moves it to and from
 * JSON. Load parses a file and hands the document to FromJson, which reads the level stamp and the
 * changes, then passes on to LoadFrameTimes and LoadCheckpoints. Loading stops at the first bad
 * entry, so a refused document can leave part of its data behind. ToJson and Save write the same
 * fields under the same conditions, one as a value and one as text, so a change of format belongs
 * in both and in the loaders.
 */
#include "app/replay.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/base/json_io.h"

namespace rb {

namespace {
// Leading zeros keep the width at eight, so 0xab gives "000000ab"; LoadCheckpoints accepts no
// other width. The ninth char is the terminator.
std::string HashHex(std::uint32_t hash) {
  char hex[9];
  std::snprintf(hex, sizeof hex, "%08x", static_cast<unsigned>(hash));
  return hex;
}

// The test is on the optional, not on the number: a part whose hash is 0 is written as "00000000",
// and only a part without a hash becomes null.
nlohmann::json CheckpointParts(const Replay::Checkpoint& checkpoint) {
  nlohmann::json parts = nlohmann::json::object();
  for (const auto& [part, hash] : checkpoint.changed) parts[part] = hash ? nlohmann::json(HashHex(*hash)) : nlohmann::json();
  return parts;
}
}  // namespace

// Appends without sorting, so frames must not go down from call to call: ChangesAt does a binary
// search and LastFrame reads the last entry.
void Replay::Record(long frame, const std::string& control, bool held) {
  _changes.push_back({frame, control, held});
}

std::vector<Replay::Change> Replay::ChangesAt(long frame) const {
  std::vector<Change> out;
  // Finds the first change that is not before `frame`. With changes at frames 3, 7, 7 and 9,
  // asking for 7 starts at the second and takes two; asking for 8 lands on 9 and takes none.
  auto it = std::lower_bound(_changes.begin(), _changes.end(), frame,
                             [](const Change& c, long f) { return c.frame < f; });
  for (; it != _changes.end() && it->frame == frame; ++it) out.push_back(*it);
  return out;
}

bool Replay::Load(const std::string& file, std::string& error) {
  JsonError jsonError;
  auto parsed = ReadJsonFile(file, &jsonError);
  if (!parsed) {
    error = jsonError.ToString();
    return false;
  }
  return FromJson(*parsed, file, error);
}

bool Replay::FromJson(const nlohmann::json& document, const std::string& file, std::string& error) {
  const nlohmann::json* json = &document;
  // The key is tested before it is read, because operator[] on a const document must not be given
  // a missing key.
  if (!json->is_object() || !json->contains("changes") || !(*json)["changes"].is_array()) {
    error = file + ": expected {\"version\": 1, \"changes\": [[frame, control, held], ...]}";
    return false;
  }
  // Without a version it is the only format there has been; any other is a newer build's.
  if (json->contains("version")) {
    const auto& version = (*json)["version"];
    // The type is tested first, since get on a text would throw; 1.0 is refused as well, being no
    // integer. This comes before the fields are cleared, so a document of another version leaves
    // the recording as it was.
    if (!version.is_number_integer() || version.get<long long>() != kVersion) {
      error = file + ": version: this build reads replays of version " + std::to_string(kVersion) + ", got " +
              DumpJson(version);
      return false;
    }
  }
  // Cleared up front because both keys are optional: a document without a stamp must not keep the
  // one loaded before.
  _level.clear();
  _contentHash.clear();
  for (auto [key, field] : {std::pair{"level", &_level}, std::pair{"content", &_contentHash}}) {
    if (!json->contains(key)) continue;
    if (!(*json)[key].is_string()) {
      error = file + ": " + key + ": expected a text, got " + DumpJson((*json)[key]);
      return false;
    }
    *field = (*json)[key].get<std::string>();
  }
  _changes.clear();
  const auto& changes = (*json)["changes"];
  for (std::size_t i = 0; i < changes.size(); ++i) {
    const auto& c = changes[i];
    // The order matters: the size is known to be 3 before the elements are indexed, and their
    // types are known before get converts them.
    if (!c.is_array() || c.size() != 3 || !c[0].is_number_integer() || !c[1].is_string() || !c[2].is_boolean()) {
      error = file + ": changes[" + std::to_string(i) + "]: expected [frame, \"control\", true|false]";
      return false;
    }
    _changes.push_back({c[0].get<long>(), c[1].get<std::string>(), c[2].get<bool>()});
  }
  // A file may list frames in any order, but the search in ChangesAt needs them sorted. The stable
  // sort keeps a press and a release within one frame in the order written, which decides the
  // state the control ends in.
  std::stable_sort(_changes.begin(), _changes.end(), [](const Change& a, const Change& b) { return a.frame < b.frame; });
  // When the frame times fail, the checkpoints are not read, so `error` keeps the first reason.
  return LoadFrameTimes(file, *json, error) && LoadCheckpoints(file, *json, error);
}

std::optional<double> Replay::FrameTimeAt(long frame) const {
  // Finds the first entry past `frame`; the one before it is in force. With entries (0, 0.016) and
  // (40, 0.033), frame 39 gives 0.016 and frame 40 gives 0.033. An empty list, or a frame before
  // the first entry, gives none.
  auto it = std::upper_bound(_frameTimes.begin(), _frameTimes.end(), frame,
                             [](long f, const std::pair<long, double>& t) { return f < t.first; });
  if (it == _frameTimes.begin()) return std::nullopt;
  return std::prev(it)->second;
}

void Replay::RecordFrameTime(long frame, double seconds) {
  // Only a change of step is stored: 0.016, 0.016, 0.02 on frames 0 to 2 become (0, 0.016) and (2,
  // 0.02). The comparison is exact, so playback gets the very same doubles.
  if (!_frameTimes.empty() && _frameTimes.back().second == seconds) return;
  _frameTimes.emplace_back(frame, seconds);
}

bool Replay::LoadFrameTimes(const std::string& file, const nlohmann::json& json, std::string& error) {
  _frameTimes.clear();
  if (!json.contains("frameTimes")) return true;
  const auto& times = json["frameTimes"];
  if (!times.is_array()) {
    error = file + ": frameTimes: expected [[from frame, seconds], ...]";
    return false;
  }
  // Frames must rise strictly, as FrameTimeAt searches by them; a repeated frame is refused.
  // Writing the lower bound as !(x >= 0) also turns away NaN, which x < 0 would let through.
  for (std::size_t i = 0; i < times.size(); ++i) {
    const auto& t = times[i];
    // A frame runs at most 0.1 s, as a window run caps it.
    if (!t.is_array() || t.size() != 2 || !t[0].is_number_integer() || !t[1].is_number() || !(t[1].get<double>() >= 0) ||
        t[1].get<double>() > 0.1 || (!_frameTimes.empty() && t[0].get<long>() <= _frameTimes.back().first)) {
      error = file + ": frameTimes[" + std::to_string(i) +
              "]: expected [from frame, seconds from 0 to 0.1], frames rising";
      return false;
    }
    _frameTimes.emplace_back(t[0].get<long>(), t[1].get<double>());
  }
  return true;
}

bool Replay::LoadCheckpoints(const std::string& file, const nlohmann::json& json, std::string& error) {
  // Reset before the early return, so a recording without hashes reports an interval of 0.
  _hashEvery = 0;
  _checkpoints.clear();
  // Older recordings carry no hashes and still play.
  if (!json.contains("hashes")) return true;
  // A missing key becomes null and fails the integer test below, so it shares the error of a wrong
  // value. The reference keeps the temporary alive.
  const auto& every = json.contains("hashEvery") ? json["hashEvery"] : nlohmann::json();
  if (!every.is_number_integer() || every.get<long long>() < 1) {
    error = file + ": hashEvery: expected the fixed steps between hashes (1 or more), got " + DumpJson(every);
    return false;
  }
  _hashEvery = every.get<int>();
  const auto& hashes = json["hashes"];
  if (!hashes.is_array()) {
    error = file + ": hashes: expected [[frame, step, {part: \"8 hex digits\" or null}], ...]";
    return false;
  }
  for (std::size_t i = 0; i < hashes.size(); ++i) {
    const auto& h = hashes[i];
    std::string where = file + ": hashes[" + std::to_string(i) + "]: ";
    if (!h.is_array() || h.size() != 3 || !h[0].is_number_integer() || !h[1].is_number_integer() || !h[2].is_object()) {
      error = where + "expected [frame, step, {part: \"8 hex digits\" or null}]";
      return false;
    }
    Checkpoint cp{h[0].get<long>(), h[1].get<long>(), {}};
    if (!_checkpoints.empty() && cp.frame <= _checkpoints.back().frame) {
      error = where + "frame " + std::to_string(cp.frame) + " is not after the one before";
      return false;
    }
    for (auto it = h[2].begin(); it != h[2].end(); ++it) {
      if (it.value().is_null()) {
        cp.changed[it.key()] = std::nullopt;
        continue;
      }
      std::string hex = it.value().is_string() ? it.value().get<std::string>() : "";
      // Only the form HashHex writes passes: "0a1b2c3d" does, "0A1B2C3D" and "a1b2c3d" do not.
      // Testing first matters because stoul throws on text without digits and takes a sign or
      // "0x". Eight digits always fit the 32-bit cast.
      if (hex.size() != 8 || hex.find_first_not_of("0123456789abcdef") != std::string::npos) {
        error = where + it.key() + ": expected 8 hex digits or null, got " + DumpJson(it.value());
        return false;
      }
      cp.changed[it.key()] = static_cast<std::uint32_t>(std::stoul(hex, nullptr, 16));
    }
    _checkpoints.push_back(std::move(cp));
  }
  return true;
}

nlohmann::json Replay::ToJson() const {
  nlohmann::json doc = {{"version", kVersion}};
  // The hash is written only along with a level; without a level name neither key appears.
  if (!_level.empty()) {
    doc["level"] = _level;
    doc["content"] = _contentHash;
  }
  nlohmann::json& changes = doc["changes"] = nlohmann::json::array();
  for (const auto& c : _changes) changes.push_back({c.frame, c.control, c.held});
  if (!_frameTimes.empty()) {
    nlohmann::json& times = doc["frameTimes"] = nlohmann::json::array();
    for (const auto& [frame, seconds] : _frameTimes) times.push_back({frame, seconds});
  }
  // The interval decides, not the list: checkpoints added while it is 0 are not written, and an
  // interval without checkpoints is kept with an empty list.
  if (_hashEvery > 0) {
    doc["hashEvery"] = _hashEvery;
    nlohmann::json& hashes = doc["hashes"] = nlohmann::json::array();
    for (const auto& cp : _checkpoints) hashes.push_back({cp.frame, cp.step, CheckpointParts(cp)});
  }
  return doc;
}

bool Replay::Save(const std::string& file, std::string& error) const {
  std::ofstream out(file);
  if (!out) {
    error = file + ": cannot write the replay";
    return false;
  }
  out << "{\"version\": " << kVersion << ", ";
  if (!_level.empty())
    out << "\"level\": " << nlohmann::json(_level).dump() << ", \"content\": " << nlohmann::json(_contentHash).dump()
        << ",\n";
  out << "\"changes\": [\n";
  // Controls go through dump, which adds the quotes and escapes. The last entry gets no comma, as
  // JSON allows none before the closing bracket.
  for (std::size_t i = 0; i < _changes.size(); ++i)
    out << "  [" << _changes[i].frame << ", " << nlohmann::json(_changes[i].control).dump() << ", "
        << (_changes[i].held ? "true" : "false") << "]" << (i + 1 < _changes.size() ? "," : "") << "\n";
  out << "]";
  if (!_frameTimes.empty()) {
    out << ",\n\"frameTimes\": [\n";
    // dump writes enough digits for a double to read back unchanged; the stream's default of six
    // would alter the time steps.
    for (std::size_t i = 0; i < _frameTimes.size(); ++i)
      out << "  " << nlohmann::json::array({_frameTimes[i].first, _frameTimes[i].second}).dump()
          << (i + 1 < _frameTimes.size() ? "," : "") << "\n";
    out << "]";
  }
  if (_hashEvery > 0) {
    out << ",\n\"hashEvery\": " << _hashEvery << ", \"hashes\": [\n";
    for (std::size_t i = 0; i < _checkpoints.size(); ++i) {
      out << "  "
          << nlohmann::json::array({_checkpoints[i].frame, _checkpoints[i].step, CheckpointParts(_checkpoints[i])}).dump()
          << (i + 1 < _checkpoints.size() ? "," : "") << "\n";
    }
    out << "]";
  }
  out << "}\n";
  // Buffered text may reach the disk only on close, so a full disk can show up here; the
  // destructor would hide that failure.
  out.close();
  if (!out) {
    error = file + ": cannot write the replay";
    return false;
  }
  return true;
}

}  // namespace rb
