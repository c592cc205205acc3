#include <gtest/gtest.h>

#include <string>

#include "app/level_launcher.h"
#include "app/replay.h"
#include "content/shipped_levels.h"
#include "core/message_broker.h"
#include "flow/game_data.h"
#include "flow/game_play_manager.h"
#include "flow/map_manager.h"
#include "platform/input/input_system.h"
#include "platform/scene/scene.h"
#include "progress/game_storage.h"
#include "screens/popup_win.h"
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

  long wonAt = -1;
  for (long frame = 0; frame <= replay.LastFrame() + kSettleFrames && wonAt < 0; ++frame) {
    InputSystem& input = game.engine().input();
    input.BeginFrame();
    for (const auto& change : replay.ChangesAt(frame)) input.SetControlOverride(change.control, change.held);
    game.engine().Frame(Time::kHeadlessFrame);
    if (frame == 2) {
      auto* map = game.scene().FindFirst<MapManager>();
      ASSERT_NE(map, nullptr) << "the gallery did not load";
      EXPECT_EQ(map->gameObject().name, "Map0");
    }
    if (game.CountMessages(MessageBroker::TypeName<PopupWin::Message>()) > 0) wonAt = frame;
  }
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
