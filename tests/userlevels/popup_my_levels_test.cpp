#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/message_broker.h"
#include "flow/game_play_manager.h"
#include "platform/scene/scene.h"
#include "support/headless_game.h"
#include "tiny_level.h"
#include "userlevels/level_folder.h"
#include "userlevels/popup_my_levels.h"
#include "userlevels/user_level_player.h"

namespace rb {
namespace {

namespace fs = std::filesystem;

fs::path FreshDataDir(const std::string& name) {
  fs::path dir = fs::temp_directory_path() / ("rb_my_levels_" + name);
  fs::remove_all(dir);
  fs::create_directories(dir / "levels");
  return dir;
}

// Every file in the folder gets a row: a level saved with the run that won it shows proven
// and plays; a broken file shows why; a proof nobody checked is not taken on trust.
TEST(PopupMyLevels, ListsEveryFileMarksProofsAndPlays) {
  const fs::path dataDir = FreshDataDir("list");
  HeadlessGame::Options options;
  options.dataDir = dataDir;
  HeadlessGame game(options);
  ASSERT_TRUE(game.LoadScene("Scenes/Main"));
  auto* player = game.scene().Service<IUserLevelPlayer>();
  ASSERT_NE(player, nullptr);
  std::string error;
  LevelFile won = TinyLevel("won");
  won.proof = WinByRollingRight(game, won);
  ASSERT_TRUE(won.proof.has_value());
  ASSERT_TRUE(player->Save(won, error)) << error;
  LevelFile copied = won;
  copied.id = "copied";  // dropped in from elsewhere: its proof is not checked yet
  ASSERT_TRUE(LevelFolder(dataDir).Write(copied, error)) << error;
  std::ofstream(dataDir / "levels" / "broken.json") << "{\"format\": ";

  MessageBroker::Default().Publish(PopupMyLevels::Message{});
  game.Step();
  auto* screen = game.scene().FindFirst<PopupMyLevels>();
  ASSERT_NE(screen, nullptr);
  ASSERT_TRUE(screen->IsShown());
  const auto& rows = screen->listings();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].id, "broken");
  EXPECT_FALSE(rows[0].level.has_value());
  EXPECT_NE(rows[0].error.find("broken.json"), std::string::npos) << rows[0].error;
  EXPECT_FALSE(screen->Proven(rows[1])) << "copied";
  EXPECT_TRUE(screen->Proven(rows[2])) << "won";
  EXPECT_FALSE(screen->PlayRow(0));

  ASSERT_TRUE(screen->PlayRow(1));
  game.Step(3);
  EXPECT_FALSE(screen->IsShown());
  auto* flow = game.scene().FindFirst<GamePlayManager>();
  ASSERT_NE(flow, nullptr);
  EXPECT_NE(flow->mapManager(), nullptr);
  ASSERT_NE(player->Playing(), nullptr);
  EXPECT_EQ(player->Playing()->id, "copied");
  // The pause screen's way out leads back to the list.
  MessageBroker::Default().Publish(MenuLevelPopupMessage(true));
  game.Step();
  EXPECT_TRUE(screen->IsShown());
  fs::remove_all(dataDir);
}

}  // namespace
}  // namespace rb
