#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "app/command_line.h"
#include "app/runner.h"

namespace rb {
namespace {

// A traced run writes the ball and the camera on every frame of the level, with
// the ball's turn kept within a half turn either way, for footage to replay.
TEST(BallTrace, RecordsTheBallAndCameraOnEveryFrameOfALevel) {
  auto file = std::filesystem::temp_directory_path() / "rb_ball_trace.json";
  std::filesystem::remove(file);
  auto replay = std::filesystem::path(RB_CONTENT_DIR) / "Solutions" / "map_1.json";
  CommandLine cl;
  cl.headless = true;
  cl.level = 1;
  cl.replayFile = replay.string();
  cl.frames = 600;
  cl.traceFile = file.string();
  Runner runner(cl);
  ASSERT_TRUE(runner.Start());
  ASSERT_EQ(runner.Run(), 0);

  nlohmann::json trace = nlohmann::json::parse(std::ifstream(file));
  EXPECT_EQ(trace["fps"], 60);
  const auto& frames = trace["frames"];
  ASSERT_GT(frames.size(), 590u);
  for (const auto& f : frames) {
    ASSERT_EQ(f.size(), 6u);
    EXPECT_LE(std::abs(f[2].get<double>()), 180.0);
    EXPECT_GT(f[5].get<double>(), 0.0) << "the camera's half height";
  }
  EXPECT_GT(frames.back()[0].get<double>(), frames.front()[0].get<double>() + 5) << "the ball rolled right";
}

}  // namespace
}  // namespace rb
