/*
 * Drives the cheat panel and its speed tuning inside the game's main scene. The fixture loads the
 * scene, finds the panel and captures the log; a burst of taps then opens the panel while the
 * settings screen shows. Grants and unlocks are called directly and read back from the shared
 * GameData, the ball list and the store. Tuning is mostly clicked on the panel's rows and read
 * back from their labels and from the running ball.
 */
#include <gtest/gtest.h>

#include "app/level_launcher.h"
#include "ball/player.h"
#include "devtools/cheat_panel.h"
#include "devtools/update_speed_player.h"
#include "flow/game_data.h"
#include "platform/base/log_capture.h"
#include "platform/input/input_event.h"
#include "platform/input/input_system.h"
#include "platform/scene/scene.h"
#include "platform/scene/time.h"
#include "platform/ui/text.h"
#include "progress/ball_data.h"
#include "progress/ball_data_manager.h"
#include "progress/game_storage.h"
#include "progress/item.h"
#include "progress/map.h"
#include "progress/world.h"
#include "screens/popup_setting.h"
#include "support/fresh_install_game.h"

namespace rb {
namespace {

// The game's own scene on a fresh install.
struct PanelGame : FreshInstallGame {
  PanelGame() : FreshInstallGame(HeadlessGame::Options{}) {
    game.LoadScene("Scenes/Main");
    game.Step(2);
    panel = game.scene().FindFirst<CheatPanel>();
  }
  // One frame in which a click lands in the middle of the screen.
  void Tap() {
    // Press and release are both fed before the one Frame call, so the whole click falls in that
    // frame. The steps after it add time between taps, which must stay shorter than the pause that
    // ends a burst.
    game.engine().input().BeginFrame();
    game.engine().Feed(InputEvent::Pointer(InputEventKind::PointerDown, {640, 360}));
    game.engine().Feed(InputEvent::Pointer(InputEventKind::PointerUp, {640, 360}));
    game.engine().Frame(Time::kHeadlessFrame);
    game.Step(2);
  }
  void Open() {
    OpenSettings();
    Burst(6);
  }
  // Through the world menu's gear, as a player gets there.
  void OpenSettings() {
    // A failed ASSERT leaves only this function, which must return void for it to compile; the
    // calling test carries on.
    ASSERT_TRUE(game.Click("Main/MenuWorldPopup/Panel/SettingBtn"));
    game.Step();
  }
  void Burst(int taps) {
    for (int i = 0; i < taps; ++i) Tap();
    // The idle second closes the burst, so taps from two Burst calls are not added together.
    game.StepSeconds(1);
  }
  CheatPanel* panel = nullptr;
  // Members are built before the constructor's body runs, so the capture is already listening when
  // the scene loads. The first test counts on this for the line logged on the first frame.
  testing::LogCapture log;
};

TEST(CheatPanel, ABurstOpensItOnlyWhileTheSettingsScreenShows) {
  PanelGame g;
  ASSERT_TRUE(g.panel);
  EXPECT_FALSE(g.panel->IsOpen());
  EXPECT_EQ(g.log.Count("_canvasSetting enable false"), 1) << "the first frame reports the state";
  g.Burst(6);
  EXPECT_FALSE(g.panel->IsOpen()) << "the settings screen is hidden";

  g.OpenSettings();
  EXPECT_EQ(g.log.Count("_canvasSetting enable true"), 1);
  g.Burst(3);
  EXPECT_FALSE(g.panel->IsOpen()) << "too few taps";
  // The groups of 3, 1 and 2 taps add up to six, as many as the burst that opens the panel, but
  // the idle second after each one starts the count again.
  g.Tap();
  g.game.StepSeconds(1);
  g.Burst(2);
  EXPECT_FALSE(g.panel->IsOpen()) << "a pause splits the taps into bursts";
  g.Burst(6);
  EXPECT_TRUE(g.panel->IsOpen());
  // Two bursts of six have been tapped by now; the one made while the settings screen was hidden
  // is not logged.
  EXPECT_EQ(g.log.Count("DoubleClick Detected! Count:6"), 1);
  ASSERT_TRUE(g.game.Click("Main/CheatPanel/Panel/Close"));
  EXPECT_FALSE(g.panel->IsOpen());
  g.Burst(6);
  ASSERT_TRUE(g.panel->IsOpen());

  g.game.scene().FindFirst<PopupSetting>()->Close();
  g.game.Step();
  EXPECT_FALSE(g.panel->IsOpen()) << "it hides with the settings screen";
  EXPECT_EQ(g.log.Count("_canvasSetting enable false"), 2);
}

TEST(CheatPanel, GrantsCoinsItemsAndSkinsAndUnlocksLevelsInTheStore) {
  PanelGame g;
  GameData& data = GameData::Instance();
  // Amounts are noted first and compared as differences, so the test does not depend on what a
  // fresh install starts with.
  int coins = data.Coin().Value(), magnets = data.Magnet()->Amount().Value(), lives = data.Life()->Amount().Value();
  g.panel->AddCoin();
  g.panel->AddMagnet();
  g.panel->AddLife();
  g.panel->UnlockAllBall();
  CheatPanel::UnlockLevel(15);
  EXPECT_EQ(data.Coin().Value(), coins + 1000);
  EXPECT_EQ(data.Magnet()->Amount().Value(), magnets + 10);
  EXPECT_EQ(data.Life()->Amount().Value(), lives + 10);
  for (const auto& ball : BallDataManager::Instance().BallDatas()) EXPECT_TRUE(ball->unlock().Value());
  // The fallback of 0 makes a missing key fail the check.
  EXPECT_EQ(GameStorage::Store().GetInt("Unlock_Level_15", 0), 1);
}

TEST(CheatPanel, UnlockAllLvStopsAtTheEndMapOfTheSecondWorld) {
  PanelGame g;
  GameData& data = GameData::Instance();
  auto world = [](int id, std::vector<std::pair<int, bool>> maps) {
    auto w = std::make_shared<World>();
    w->id = id;
    for (auto [mapId, end] : maps) {
      Map& m = w->maps.emplace_back();
      m.id = mapId;
      m.endMap = end;
    }
    return w;
  };
  // The end map sits in the middle of world 2, which tells stopping at that map from stopping at
  // the end of the world. World 3 is there to show that nothing beyond is unlocked.
  data.TotalWorld = {world(1, {{101, false}, {102, false}}), world(2, {{201, false}, {202, true}, {203, false}}),
                     world(3, {{301, false}})};
  g.panel->UnlockAllLv();
  for (int id : {1, 2}) {
    World& w = *data.TotalWorld[static_cast<std::size_t>(id - 1)];
    EXPECT_TRUE(w.unlock().Value()) << id;
    EXPECT_TRUE(w.UnlockTime().Value()) << id;
  }
  EXPECT_FALSE(data.TotalWorld[2]->unlock().Value());
  EXPECT_EQ(data.HighestChapterId(), 2);
  EXPECT_EQ(data.HighestLevelInChapter(), 202);
  std::vector<bool> unlocked;
  for (const auto& w : data.TotalWorld)
    for (Map& m : w->maps) unlocked.push_back(m.Unlock().Value());
  // The order is 101, 102, 201, 202, 203, 301. The end map 202 is recorded as the highest level,
  // yet its own Unlock flag stays false, like those of the maps after it.
  EXPECT_EQ(unlocked, (std::vector<bool>{true, true, true, false, false, false}));
}

TEST(UpdateSpeedPlayer, StepsResetsAndWhileOnTunesTheRunningBall) {
  PanelGame g;
  auto* tuning = g.game.scene().FindFirst<UpdateSpeedPlayer>();
  ASSERT_TRUE(tuning);
  g.Open();
  auto text = [&](const std::string& path) { return g.game.scene().Find(path)->GetComponent<Text>()->text(); };
  const std::string row = "Main/CheatPanel/Panel/Tuning/";
  EXPECT_EQ(text(row + "MaxSpeed/Value"), "6.5");
  EXPECT_EQ(text(row + "MaxArgular/Value"), "800");
  EXPECT_EQ(text(row + "ForceJump/Value"), "5.25");
  EXPECT_EQ(text(row + "OnOff/Label"), "Off");
  for (int i = 0; i < 10; ++i) ASSERT_TRUE(g.game.Click(row + "MaxSpeed/Plus"));
  ASSERT_TRUE(g.game.Click(row + "MaxArgular/Minus"));
  EXPECT_EQ(text(row + "MaxSpeed/Value"), "7.5") << "steps of 0.1 do not drift";
  EXPECT_EQ(text(row + "MaxArgular/Value"), "799");
  ASSERT_TRUE(g.game.Click(row + "Reset"));
  EXPECT_FLOAT_EQ(tuning->maxSpeed(), 6.5f);
  EXPECT_EQ(text(row + "MaxArgular/Value"), "800");

  std::string error;
  auto level = StartLevelDirectly(g.game.scene(), 1, &error);
  g.game.Step(5);
  Player* ball = g.game.scene().FindFirst<Player>();
  ASSERT_TRUE(ball) << error;
  EXPECT_FLOAT_EQ(ball->maxSpeedX(), 5) << "off: the ball keeps its own tuning";
  tuning->SwitchOnOff();
  ASSERT_TRUE(g.game.Click(row + "MaxSpeed/Plus"));
  g.game.Step();
  EXPECT_EQ(text(row + "OnOff/Label"), "On");
  // One click after the reset gives 6.5 + 0.1 = 6.6, and after a step the ball has it.
  EXPECT_FLOAT_EQ(ball->maxSpeedX(), 6.6f);
  EXPECT_FLOAT_EQ(ball->maxAngular(), 800);
  EXPECT_FLOAT_EQ(ball->force().x, 5);
  EXPECT_FLOAT_EQ(ball->forceJump().y, 5.25f);
  // The vertical limit still reads 6.5 after the MaxSpeed click, so that row moves only the
  // horizontal one.
  EXPECT_FLOAT_EQ(ball->maxSpeedY(), 6.5f);
  tuning->SwitchOnOff();
  // The click takes the panel's value on to 6.7; the ball staying at 6.6 shows that nothing is
  // written to it while tuning is off.
  ASSERT_TRUE(g.game.Click(row + "MaxSpeed/Plus"));
  g.game.Step();
  EXPECT_FLOAT_EQ(ball->maxSpeedX(), 6.6f) << "off again: the ball keeps what it took";
}

}  // namespace
}  // namespace rb
