/*
 * Turns a bug report into the command line that plays it again. The report is loaded and checked
 * for matching content and a map name before `cl` is changed, so a refused report leaves the run's
 * settings alone.
 */
#include "app/reproduction.h"

#include <array>
#include <string_view>

#include "app/content_hash.h"
#include "app/content_roots.h"

namespace rb {

namespace {
// A reproduction sends no events, fetches nothing and shows no ads.
constexpr std::array<std::string_view, 4> kOutsideServices = {"ads.", "analytics.", "attribution.", "remoteConfig."};

// The prefixes end in a dot, so "ads.x" matches and "adsx" does not.
bool ReachesOutside(const std::string& key) {
  for (std::string_view prefix : kOutsideServices)
    if (key.starts_with(prefix)) return true;
  return false;
}
}  // namespace

std::optional<BugReport> PrepareReproduction(CommandLine& cl, std::string& error) {
  auto report = BugReport::Load(cl.reproduceFile, error);
  if (!report) return std::nullopt;
  const std::string content = ContentHash(ContentRoots(cl.contentDir));
  if (content != report->content) {
    error = cl.reproduceFile + ": written with other content (hash " + report->content + ", this game's is " + content +
            "); play it with the build and content it came from (" + report->build + ")";
    return std::nullopt;
  }
  if (report->map.empty()) {
    error = cl.reproduceFile + ": the report names no level map";
    return std::nullopt;
  }
  cl.headless = true;
  cl.dataDir.clear();
  cl.seed = report->seed;
  cl.now = report->startedAt;
  // Frames count from 0: a report ending at frame 120 needs 121 frames.
  cl.frames = report->end.frame + 1;
  if (report->level > 0) cl.level = report->level;
  else cl.map = report->map;
  std::vector<std::pair<std::string, std::string>> settings;
  // Texts are passed bare, because dump would put quotes around them; other values use their JSON
  // form.
  for (const auto& [key, value] : report->settings)
    if (!ReachesOutside(key)) settings.emplace_back(key, value.is_string() ? value.get<std::string>() : value.dump());
  // What the command line sets still wins.
  settings.insert(settings.end(), cl.settings.begin(), cl.settings.end());
  cl.settings = std::move(settings);
  return report;
}

}  // namespace rb
