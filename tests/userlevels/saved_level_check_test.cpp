#include <gtest/gtest.h>

#include <filesystem>

#include "app/app_main.h"
#include "app/saved_level_check.h"
#include "platform/scene/scene.h"
#include "support/headless_game.h"
#include "tiny_level.h"
#include "userlevels/level_folder.h"
#include "userlevels/popup_my_levels.h"
#include "userlevels/user_level_player.h"
#include "core/message_broker.h"

namespace rb {
namespace {

namespace fs = std::filesystem;

int RunMain(std::vector<std::string> args) {
  args.insert(args.begin(), "rollbound");
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  return AppMain(static_cast<int>(argv.size()), argv.data());
}

// Saves a level with the run that won it, and a copy whose map was changed after the run
// was recorded so that the run no longer reaches the goal.
void SaveProvenAndBroken(const fs::path& dataDir) {
  HeadlessGame::Options options;
  options.dataDir = dataDir;
  HeadlessGame game(options);
  ASSERT_TRUE(game.LoadScene("Scenes/Main"));
  auto* player = game.scene().Service<IUserLevelPlayer>();
  std::string error;
  LevelFile level = TinyLevel("proven");
  level.proof = WinByRollingRight(game, level);
  ASSERT_TRUE(level.proof.has_value());
  ASSERT_TRUE(player->Save(level, error)) << error;
  LevelFile walled = level;
  walled.id = "walled";
  walled.map["children"].push_back(nlohmann::json::parse(R"({"name": "Wall", "position": [10, 0, 0],
      "components": [{"type": "BoxCollider2D", "size": [1, 12], "offset": [0, 6]}]})"));
  ASSERT_TRUE(LevelFolder(dataDir).Write(walled, error)) << error;
}

// --validate checks the saved levels with the shipped content: a proof that still wins
// passes, one that no longer does fails naming its file, and "My levels" then shows that
// level unproven and the other proven.
TEST(SavedLevelCheck, ValidateReplaysEachProofAndMyLevelsShowsTheVerdict) {
  const fs::path dataDir = fs::temp_directory_path() / "rb_saved_level_check";
  fs::remove_all(dataDir);
  SaveProvenAndBroken(dataDir);
  if (HasFatalFailure()) return;

  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  EXPECT_EQ(RunMain({"--validate", "--data-dir", dataDir.string()}), 1);
  const std::string out = testing::internal::GetCapturedStdout();
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(out.find("proven.json (proven, 1 star)"), std::string::npos) << out;
  EXPECT_NE(err.find("walled.json: its proof run no longer wins the level (unproven)"), std::string::npos) << err;
  EXPECT_EQ(err.find("proven.json"), std::string::npos) << err;

  HeadlessGame::Options options;
  options.dataDir = dataDir;
  HeadlessGame game(options);
  ASSERT_TRUE(game.LoadScene("Scenes/Main"));
  MessageBroker::Default().Publish(PopupMyLevels::Message{});
  game.Step();
  auto* screen = game.scene().FindFirst<PopupMyLevels>();
  ASSERT_NE(screen, nullptr);
  ASSERT_EQ(screen->listings().size(), 2u);
  EXPECT_TRUE(screen->Proven(screen->listings()[0])) << screen->listings()[0].id;
  EXPECT_FALSE(screen->Proven(screen->listings()[1])) << screen->listings()[1].id;
  fs::remove_all(dataDir);
}

}  // namespace
}  // namespace rb
