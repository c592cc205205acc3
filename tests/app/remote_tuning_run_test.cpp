#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/runner.h"

namespace rb {
namespace {

// Headless frames take no real time: 300 of them leave the fetch's worker time to finish
// on a loaded machine too (20 were not always enough).
nlohmann::json RunLevel(const std::string& url, const std::string& dataDir = "") {
  std::vector<std::string> args = {"--headless", "--level", "1", "--frames", "300", "--set", "remoteConfig.url=" + url};
  if (!dataDir.empty()) args.insert(args.end(), {"--data-dir", dataDir});
  std::string error;
  auto cl = CommandLine::Parse(args, error);
  EXPECT_TRUE(cl) << error;
  if (!cl) return {};
  Runner runner(*cl);
  EXPECT_TRUE(runner.Start());
  testing::internal::CaptureStdout();
  EXPECT_EQ(runner.Run(), 0);
  testing::internal::GetCapturedStdout();
  return runner.Report();
}

// The command line a player or designer types: the tuning from a local file reaches the
// ball of a level started at once, and the report shows the cap the ball plays with. The
// next start that cannot reach its source plays with the cached tuning.
TEST(RemoteTuningRun, ASetUrlToALocalFileTunesTheBallAndTheCacheOutlivesTheSource) {
  auto dir = std::filesystem::temp_directory_path() / "rb_remote_tuning_run";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  auto file = dir / "tuning.json";
  std::ofstream(file) << R"({"PlayerConfig": {"_maxSpeedX": 7}})";
  EXPECT_EQ(RunLevel("file:" + file.string())["ballMaxSpeedX"], 7.0);

  EXPECT_EQ(RunLevel("file:" + file.string(), (dir / "data").string())["ballMaxSpeedX"], 7.0);
  std::filesystem::remove(file);
  auto offline = RunLevel("file:" + file.string(), (dir / "data").string());
  EXPECT_EQ(offline["ballMaxSpeedX"], 7.0);
  EXPECT_NE(offline["contentErrors"].dump().find("cannot read the file"), std::string::npos) << offline.dump();
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace rb
