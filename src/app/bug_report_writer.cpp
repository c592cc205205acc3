/*
 * Collects a BugReport from the recorder and the engine, picks a free folder name from the local
 * time and has the report written there. The recorder supplies the state at the level start and
 * the inputs since, while `end` comes from the caller. The picture is taken through a callback
 * that BugReport::Write runs once its partial folder exists.
 */
#include "app/bug_report_writer.h"

#include <algorithm>

#include "app/bug_report.h"
#include "app/content_hash.h"
#include "app/run_recorder.h"
#include "platform/base/local_clock.h"
#include "platform/base/settings.h"
#include "platform/engine/engine.h"
#include "platform/render/render_device.h"
#include "platform/scene/resources.h"

namespace rb {

namespace {
constexpr const char* kReportsFolder = "bug-reports";

// "2025-01-01 09:00:00" as a folder name every file system takes.
std::string FolderName(std::string time) {
  // "2025-01-01 09:00:00" becomes "2025-01-01_09-00-00"; colons are not allowed in Windows file
  // names.
  std::replace(time.begin(), time.end(), ' ', '_');
  std::replace(time.begin(), time.end(), ':', '-');
  return time;
}
}  // namespace

std::optional<std::filesystem::path> WriteBugReport(Engine& engine, const RunRecorder& recorder, const RunEndState& end,
                                                    std::string& error) {
  if (!recorder.running()) {
    error = "no level has been played yet";
    return std::nullopt;
  }
  const std::filesystem::path dataDir = engine.options().dataDir;
  // An empty path would otherwise turn into a relative folder under the current directory.
  if (dataDir.empty()) {
    error = "this run keeps no data directory (give --data-dir)";
    return std::nullopt;
  }
  BugReport report;
  report.build = BuildId();
  report.content = ContentHash(engine.resources().roots());
  report.seed = recorder.seed();
  report.level = recorder.level();
  report.map = recorder.input().level();
  report.startedAt = recorder.startedAt();
  report.settings = engine.settings().PublicValues();
  // The save from the level start, not the present one, because the recorded inputs begin there.
  report.save = recorder.saveAtStart();
  report.input = recorder.input();
  report.end = end;

  const std::filesystem::path reports = dataDir / kReportsFolder;
  const std::string name = FolderName(FormatLocalDateTime(LocalClock::Current().Now()));
  std::filesystem::path folder = reports / name;
  std::error_code ec;
  // A second report in the same second gets "-2", the next "-3". If the check itself fails, exists
  // returns false and the loop ends, leaving Write to report the trouble.
  for (int n = 2; std::filesystem::exists(folder, ec); ++n) folder = reports / (name + "-" + std::to_string(n));
  auto screenshot = [&engine](const std::filesystem::path& file, std::string& why) {
    // Draws again right before saving, so the picture does not depend on what was drawn last.
    engine.Render(false);
    return engine.renderDevice().SavePng(file.string(), &why);
  };
  if (!report.Write(folder, screenshot, error)) return std::nullopt;
  return folder;
}

}  // namespace rb
