/*
 * Records a ball's run as samples in time order, gives its pose back at any moment in between, and
 * stores it as JSON. Add and FromJson both keep the times from going back, and At relies on that
 * for its binary search. GhostStore keeps one path for each map, in files when it has a directory
 * and in a list in memory otherwise.
 */
#include "flow/ghost_path.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/base/json_io.h"
#include "platform/base/log.h"

namespace rb {

namespace {
constexpr int kVersion = 1;

// Turns the short way between two angles, so a ghost crossing 180 degrees does not spin.
float LerpDegrees(float a, float b, float t) {
  // From 170 to -170 the difference is -340, which becomes 20, so halfway gives 180 and not 0. The
  // result may pass 180.
  float d = std::fmod(b - a, 360.0f);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return a + d * t;
}
}  // namespace

void GhostPath::Add(const Sample& sample) {
  if (_samples.size() >= kMaxSamples) return;
  // An equal time is accepted, so two samples may share one.
  if (!_samples.empty() && sample.time < _samples.back().time) return;
  _samples.push_back(sample);
}

std::optional<GhostPath::Sample> GhostPath::At(double time) const {
  if (_samples.empty() || time < _samples.front().time || time > _samples.back().time) return std::nullopt;
  auto after = std::lower_bound(_samples.begin(), _samples.end(), time,
                                [](const Sample& s, double t) { return s.time < t; });
  // An exact hit needs no blending. Past this line there is a sample before the found one, and
  // their times differ, so the division below cannot be by zero.
  if (after == _samples.begin() || after->time == time) return *after;
  const Sample& a = *std::prev(after);
  const Sample& b = *after;
  // Between samples at 1.0 and 1.5 seconds, a time of 1.25 gives 0.5: x values of 2 and 6 become
  // 4.
  const float t = static_cast<float>((time - a.time) / (b.time - a.time));
  return Sample{time, a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, LerpDegrees(a.degrees, b.degrees, t)};
}

nlohmann::json GhostPath::ToJson() const {
  nlohmann::json samples = nlohmann::json::array();
  for (const Sample& s : _samples) samples.push_back({s.time, s.x, s.y, s.degrees});
  return {{"version", kVersion}, {"samples", std::move(samples)}};
}

bool GhostPath::FromJson(const nlohmann::json& json, const std::string& label, std::string& error) {
  _samples.clear();
  // The object test comes first because value() throws on any other kind of JSON.
  if (!json.is_object() || json.value("version", 0) != kVersion || !json.contains("samples") ||
      !json["samples"].is_array()) {
    error = label + ": expected {\"version\": 1, \"samples\": [[time, x, y, degrees], ...]}";
    return false;
  }
  const auto& samples = json["samples"];
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const auto& s = samples[i];
    bool ok = s.is_array() && s.size() == 4 && std::all_of(s.begin(), s.end(), [](const auto& v) { return v.is_number(); });
    if (ok) {
      Sample sample{s[0].get<double>(), s[1].get<float>(), s[2].get<float>(), s[3].get<float>()};
      // Add would silently drop a sample that is late or over the limit; here it makes the whole
      // file invalid.
      ok = std::isfinite(sample.time) && std::isfinite(sample.x) && std::isfinite(sample.y) &&
           std::isfinite(sample.degrees) && (_samples.empty() || sample.time >= _samples.back().time) &&
           _samples.size() < kMaxSamples;
      if (ok) _samples.push_back(sample);
    }
    if (!ok) {
      // No half-read path is left behind: after a failure the ghost is empty.
      _samples.clear();
      error = label + ": samples[" + std::to_string(i) + "]: expected [seconds, x, y, degrees], times rising, at most " +
              std::to_string(kMaxSamples) + " samples";
      return false;
    }
  }
  return true;
}

// Only the last part of the map path names the file: "MyMaps/map_3" gives map_3.json.
std::filesystem::path GhostStore::FileOf(const std::string& mapPath) const {
  auto slash = mapPath.find_last_of('/');
  return _dir / ((slash == std::string::npos ? mapPath : mapPath.substr(slash + 1)) + ".json");
}

GhostPath GhostStore::Load(const std::string& mapPath) {
  if (_dir.empty()) {
    for (const auto& [path, ghost] : _memory)
      if (path == mapPath) return ghost;
    return {};
  }
  GhostPath ghost;
  const auto file = FileOf(mapPath);
  std::error_code ec;
  // A missing file is the normal case of a level without a ghost, so it is not logged. The error
  // code keeps exists() from throwing.
  if (!std::filesystem::exists(file, ec)) return ghost;
  JsonError jsonError;
  auto json = ReadJsonFile(file, &jsonError);
  std::string error;
  if (!json) Log::Error("ghost: " + jsonError.ToString() + "; the level shows no ghost until a new best run");
  else if (!ghost.FromJson(*json, file.string(), error))
    Log::Error("ghost: " + error + "; the level shows no ghost until a new best run");
  return ghost;
}

// Replaces the map's earlier ghost. False comes only from the file branch, with the reason in
// `error`.
bool GhostStore::Save(const std::string& mapPath, const GhostPath& path, std::string& error) {
  if (_dir.empty()) {
    for (auto& [known, ghost] : _memory)
      if (known == mapPath) {
        ghost = path;
        return true;
      }
    _memory.emplace_back(mapPath, path);
    return true;
  }
  std::error_code ec;
  // A directory that already exists is no error, so this can run before every save.
  std::filesystem::create_directories(_dir, ec);
  if (ec) {
    error = "cannot create " + _dir.string() + ": " + ec.message();
    return false;
  }
  return WriteJsonFile(FileOf(mapPath), path.ToJson(), &error);
}

}  // namespace rb
