#include <gtest/gtest.h>

#include <string>

#include "app/level_launcher.h"
#include "app/replay.h"
#include "content/shipped_levels.h"
#include "content/solution_playback.h"
#include "flow/game_data.h"
#include "flow/game_play_manager.h"
#include "flow/map_manager.h"
#include "platform/scene/scene.h"
#include "progress/game_storage.h"
#include "support/headless_game.h"

namespace rb {
namespace {

constexpr const char* kGallery = "Galleries/Elements";
// The win screen opens 3 s after the goal.
constexpr long kSettleFrames = 5 * 60;

// The gallery's recorded run rolls, jumps, springs and teleports through every bay to the
// locked goal door; winning it leaves the chosen level and its record alone.
TEST(ElementGallery, ItsRunReachesTheGoalWithoutTouchingLevelProgress) {
  Replay replay;
  std::string error;
  ASSERT_TRUE(replay.Load((SolutionsDir() / "gallery_elements.json").string(), error)) << error;

  HeadlessGame game;
  ASSERT_TRUE(game.LoadScene("Scenes/Main"));
  GameData& data = GameData::Instance();
  const int chosen = data.Lv().Value();
  Subscription start = StartMapDirectly(game.scene(), kGallery, &error);
  ASSERT_TRUE(start.IsActive()) << error;

  bool checkedMap = false;
  SolutionRun run = PlayRecording(game, replay, "gallery_elements.json", kSettleFrames, [&](long frame) {
    if (frame != 2) return;
    auto* map = game.scene().FindFirst<MapManager>();
    ASSERT_NE(map, nullptr) << "the gallery did not load";
    EXPECT_EQ(map->gameObject().name, "Map0");
    checkedMap = true;
  });
  ASSERT_EQ(run.refused, "");
  const long wonAt = run.wonAt;
  EXPECT_TRUE(checkedMap);
  EXPECT_EQ(run.mismatch, "") << "the gallery's run left its recorded state; re-record it if the change was meant";
  EXPECT_GT(run.checked, 0) << "the gallery's run has no state hashes";
  ASSERT_GE(wonAt, 0) << "the gallery's run did not reach the goal";
  EXPECT_EQ(data.StarOnMap().Value() + 1, 3);
  EXPECT_EQ(data.Lv().Value(), chosen);
  EXPECT_LT(GameStorage::Store().GetInt("Star_Level_" + std::to_string(chosen), -1), 0);

  // Choosing a level again plays that level's own map.
  data.SetCurrentMap(nullptr);
  EXPECT_EQ(data.LevelMapPath(), "MyMaps/map_" + std::to_string(chosen));
}

TEST(ElementGallery, AMissingMapIsRefusedWithItsName) {
  HeadlessGame game;
  ASSERT_TRUE(game.LoadScene("Scenes/Main"));
  std::string error;
  EXPECT_FALSE(StartMapDirectly(game.scene(), "Galleries/Nothing", &error).IsActive());
  EXPECT_NE(error.find("Galleries/Nothing"), std::string::npos) << error;
  EXPECT_EQ(GameData::Instance().LevelMapPath().rfind("MyMaps/map_", 0), 0u);
}

}  // namespace
}  // namespace rb
