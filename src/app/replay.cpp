#include "app/replay.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/base/json_io.h"

namespace rb {

void Replay::Record(long frame, const std::string& control, bool held) {
  _changes.push_back({frame, control, held});
}

std::vector<Replay::Change> Replay::ChangesAt(long frame) const {
  std::vector<Change> out;
  auto it = std::lower_bound(_changes.begin(), _changes.end(), frame,
                             [](const Change& c, long f) { return c.frame < f; });
  for (; it != _changes.end() && it->frame == frame; ++it) out.push_back(*it);
  return out;
}

bool Replay::Load(const std::string& file, std::string& error) {
  JsonError jsonError;
  auto json = ReadJsonFile(file, &jsonError);
  if (!json) {
    error = jsonError.ToString();
    return false;
  }
  if (!json->is_object() || !json->contains("changes") || !(*json)["changes"].is_array()) {
    error = file + ": expected {\"version\": 1, \"changes\": [[frame, control, held], ...]}";
    return false;
  }
  // Without a version it is the only format there has been; any other is a newer build's.
  if (json->contains("version")) {
    const auto& version = (*json)["version"];
    if (!version.is_number_integer() || version.get<long long>() != kVersion) {
      error = file + ": version: this build reads replays of version " + std::to_string(kVersion) + ", got " +
              DumpJson(version);
      return false;
    }
  }
  _changes.clear();
  const auto& changes = (*json)["changes"];
  for (std::size_t i = 0; i < changes.size(); ++i) {
    const auto& c = changes[i];
    if (!c.is_array() || c.size() != 3 || !c[0].is_number_integer() || !c[1].is_string() || !c[2].is_boolean()) {
      error = file + ": changes[" + std::to_string(i) + "]: expected [frame, \"control\", true|false]";
      return false;
    }
    _changes.push_back({c[0].get<long>(), c[1].get<std::string>(), c[2].get<bool>()});
  }
  std::stable_sort(_changes.begin(), _changes.end(), [](const Change& a, const Change& b) { return a.frame < b.frame; });
  return true;
}

bool Replay::Save(const std::string& file, std::string& error) const {
  nlohmann::json changes = nlohmann::json::array();
  for (const auto& c : _changes) changes.push_back({c.frame, c.control, c.held});
  nlohmann::json doc = {{"version", kVersion}, {"changes", changes}};
  return WriteJsonFile(file, doc, &error);
}

}  // namespace rb
