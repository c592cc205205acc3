#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

#include "app/command_line.h"
#include "app/runner.h"

namespace rb {
namespace {

// The command line a player or designer types: the tuning from a local file reaches the
// ball of a level started at once, and the report shows the cap the ball plays with.
TEST(RemoteTuningRun, ASetUrlToALocalFileTunesTheBallOfTheRun) {
  auto file = std::filesystem::temp_directory_path() / "rb_remote_tuning_run.json";
  std::ofstream(file) << R"({"PlayerConfig": {"_maxSpeedX": 7}})";
  std::string error;
  auto cl = CommandLine::Parse({"--headless", "--level", "1", "--frames", "20", "--set",
                                "remoteConfig.url=file:" + file.string()},
                               error);
  ASSERT_TRUE(cl) << error;
  Runner runner(*cl);
  ASSERT_TRUE(runner.Start());
  testing::internal::CaptureStdout();
  EXPECT_EQ(runner.Run(), 0);
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(runner.Report()["ballMaxSpeedX"], 7.0);
  std::filesystem::remove(file);
}

}  // namespace
}  // namespace rb
