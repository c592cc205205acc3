#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/runner.h"
#include "platform/base/log.h"

namespace rb {
namespace {

// The repository root: the script's replay steps name files from there.
std::filesystem::path RepoRoot() { return std::filesystem::path(RB_FIXTURES_DIR).parent_path().parent_path(); }

class WorkingDirectory {
 public:
  explicit WorkingDirectory(const std::filesystem::path& dir) : _old(std::filesystem::current_path()) {
    std::filesystem::current_path(dir);
  }
  ~WorkingDirectory() { std::filesystem::current_path(_old); }

 private:
  std::filesystem::path _old;
};

// tests/scripts/full_run.json, as `rollbound --headless --script` runs it on a fresh
// install: level 1 won from the world menu, next, every life of level 2 lost off
// its open edge, a video continue, level 2 won, back to the world menu.
TEST(FullRun, PlaysTwoLevelsThroughEveryScreenToTheMenu) {
  WorkingDirectory root(RepoRoot());
  std::vector<std::string> log;
  Subscription sink = Log::AddCaptureSink([&log](LogLevel, std::string_view text) { log.emplace_back(text); });
  CommandLine cl;
  cl.headless = true;
  cl.scriptFile = "tests/scripts/full_run.json";
  Runner runner(cl);
  ASSERT_TRUE(runner.Start());
  testing::internal::CaptureStdout();
  int code = runner.Run();
  testing::internal::GetCapturedStdout();
  nlohmann::json report = runner.Report();
  EXPECT_EQ(code, 0) << report.value("errors", nlohmann::json::array()).dump();
  EXPECT_FALSE(report.contains("contentErrors")) << report["contentErrors"].dump();

  EXPECT_EQ(report["screens"], nlohmann::json::parse(R"(["menu", "game_play", "win", "game_play", "revive",
                                                          "game_play", "win", "selectLevel", "menu"])"));
  const auto& messages = report["messages"];
  auto count = [&](const char* type) { return std::count(messages.begin(), messages.end(), type); };
  EXPECT_EQ(count("PopupWin::Message"), 2);
  EXPECT_EQ(count("ReviveMessage"), 3) << "two lives of the ball, then the video";
  EXPECT_EQ(count("PopupContinue::Message"), 1);
  EXPECT_EQ(count("PopupLose::Message"), 0);

  // Both levels won with three stars, level 3 opened, the coins of both wins banked.
  const auto& store = report["store"];
  EXPECT_EQ(store["Star_Level_1"], 2);
  EXPECT_EQ(store["Star_Level_2"], 2);
  EXPECT_EQ(store["Unlock_Level_3"], 1);
  EXPECT_EQ(store["Level"], 3);
  EXPECT_EQ(report["stars"], 3);
  EXPECT_GT(report["coins"].get<int>(), 0);
  EXPECT_EQ(store["Coin"], report["coinBalance"]);
  EXPECT_GT(report["coinBalance"].get<int>(), report["coins"].get<int>());

  // The sounds of the way: music both ways, the level's effects and jingles.
  for (const char* sound : {"MusicMenu", "MusicGamePlay", "CheckPoint", "Star", "coin", "PlayerHurt", "Revive",
                            "Destination", "win", "coin2", "ClickBtn"})
    EXPECT_NE(std::find(log.begin(), log.end(), sound), log.end()) << sound;
}

}  // namespace
}  // namespace rb
