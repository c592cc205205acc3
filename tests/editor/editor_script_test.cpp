#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "app/saved_level_check.h"
#include "platform/scene/resources.h"
#include "support/script_run.h"
#include "userlevels/level_folder.h"

namespace rb {
namespace {

// tests/scripts/editor_run.json on a fresh install: from the world menu's editor button, a
// level built with pointer taps alone (ground, a coin, a spike, a checkpoint, the goal),
// test-played with one key and won, shared with its winning run, the editor left, and the
// level played and won again from My levels; the saved file passes the --validate check.
TEST(EditorRun, BuildsALevelByPointerWinsItAndSharesItWithItsProof) {
  auto dir = std::filesystem::temp_directory_path() / "rollbound_editor_run";
  std::filesystem::remove_all(dir);
  auto [report, log, code] = RunScript("tests/scripts/editor_run.json", dir);
  EXPECT_EQ(code, 0) << report.value("errors", nlohmann::json::array()).dump();
  EXPECT_FALSE(report.contains("contentErrors")) << report["contentErrors"].dump();
  const auto& messages = report["messages"];
  EXPECT_EQ(std::count(messages.begin(), messages.end(), "PopupWin::Message"), 2) << "won in the editor and from My levels";

  Resources resources({RepoRoot() / "content"});
  LevelFile level;
  std::string error;
  ASSERT_TRUE(LevelFolder(dir).Read("my-level", resources, level, error)) << error;
  ASSERT_TRUE(level.proof.has_value()) << "a shared level carries the run that won it";
  std::vector<std::string> templates;
  for (const auto& e : level.map["children"]) templates.push_back(e.value("template", e.value("name", "")));
  for (const char* wanted : {"Maps/CheckPoint", "Elements/Coin", "Elements/Spike", "Elements/WinPoint", "Ground1"})
    EXPECT_NE(std::find(templates.begin(), templates.end(), wanted), templates.end()) << wanted;

  auto checks = CheckSavedLevels(dir, {RepoRoot() / "content"}, true);
  ASSERT_EQ(checks.size(), 1u);
  EXPECT_TRUE(checks[0].error.empty()) << checks[0].error;
  EXPECT_TRUE(checks[0].proven);
  EXPECT_EQ(checks[0].stars, level.proof->stars);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace rb
