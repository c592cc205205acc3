#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/command_line.h"
#include "app/replay.h"
#include "app/runner.h"

namespace rb {
namespace {

nlohmann::json RunLevel1(const std::filesystem::path& replay, const std::filesystem::path& record, long frames) {
  CommandLine cl;
  cl.headless = true;
  cl.level = 1;
  cl.replayFile = replay.string();
  cl.recordFile = record.string();
  cl.frames = frames;
  Runner runner(cl);
  if (!runner.Start()) return {{"errors", {"did not start"}}};
  runner.Run();
  return runner.Report();
}

// A window run's frames are as long as they took; its recording keeps them, and a playback
// runs the same frames, so the fixed steps and the state hashes come out the same.
TEST(RunnerReplay, PlaysFramesAtTheirRecordedTimeSteps) {
  const auto dir = std::filesystem::temp_directory_path();
  const auto window = dir / "rb_window_run.json";
  const auto first = dir / "rb_window_run_first.json";
  const auto second = dir / "rb_window_run_second.json";
  std::ofstream(window) << R"({"version": 1, "changes": [[0, "right", true]], "frameTimes": [[0, 0.04], [5, 0.01]]})";

  nlohmann::json report = RunLevel1(window, first, 40);
  ASSERT_FALSE(report.contains("errors")) << report["errors"];
  EXPECT_NEAR(report["time"].get<double>(), 5 * 0.04 + 35 * 0.01, 1e-9);
  Replay recorded;
  std::string error;
  ASSERT_TRUE(recorded.Load(first.string(), error)) << error;
  EXPECT_EQ(recorded.FrameTimeAt(4), 0.04);
  EXPECT_EQ(recorded.FrameTimeAt(39), 0.01);
  ASSERT_GT(recorded.checkpoints().size(), 2u);

  report = RunLevel1(first, second, 40);
  EXPECT_FALSE(report.contains("errors")) << report["errors"];
  EXPECT_EQ(report["hashesChecked"].get<long>(), static_cast<long>(recorded.checkpoints().size()));
  for (const auto& file : {window, first, second}) std::filesystem::remove(file);
}

}  // namespace
}  // namespace rb
