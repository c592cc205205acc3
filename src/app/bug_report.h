#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "app/replay.h"
#include "app/run_end_state.h"
#include "platform/store/store_snapshot.h"

namespace rb {

// A bug report: one folder holding report.json (below), input.json (the level run's inputs
// and frame times from its start, a replay file) and screenshot.png when the run could draw.
// report.json: {"version": 1, "build": "...", "content": "16 hex digits", "seed": 1,
//   "level": 3, "map": "MyMaps/map_3", "startedAt": "2025-01-01 09:00:00",
//   "settings": {...}, "save": {...}, "end": {...}, "input": "input.json",
//   "screenshot": "screenshot.png" or null}
struct BugReport {
  static constexpr int kVersion = 1;
  static constexpr const char* kReportFile = "report.json";
  static constexpr const char* kInputFile = "input.json";
  static constexpr const char* kScreenshotFile = "screenshot.png";

  std::string build;
  std::string content;    // ContentHash of the content it was written with
  std::uint32_t seed = 1;
  int level = 0;          // as the menus number it; 0 for a map outside the worlds
  std::string map;        // the level's map template
  std::string startedAt;  // local time at the level start
  std::map<std::string, nlohmann::json> settings;  // secrets left out
  StoreSnapshot save;     // as it was at the level start
  Replay input;
  RunEndState end;        // where the player was when it was written
  bool hasScreenshot = false;

  // Writes the folder, which must not exist yet: everything goes into a hidden sibling
  // first, renamed into place once complete, so a report is whole or absent. `screenshot`
  // writes the PNG to the path it is given and may be empty (no picture); a picture that
  // fails leaves the report without one.
  bool Write(const std::filesystem::path& folder,
             const std::function<bool(const std::filesystem::path&, std::string&)>& screenshot,
             std::string& error);
  // `path` is report.json or its folder. None, with what is wrong and where, for a
  // missing, damaged or newer report.
  static std::optional<BugReport> Load(const std::filesystem::path& path, std::string& error);
};

// The build a report was written by: version, compiler and build kind.
std::string BuildId();

}  // namespace rb
