/*
 * Covers the pause screen's hold on the game clock and its ways out. Opening it sets the scene's
 * time scale to 0; resume, replay and menu set it back to 1, and the last two must do so before
 * their message goes out. Subscribers in the tests record the time scale at the moment the message
 * arrives, as a check afterwards could not tell the order.
 */
#include <gtest/gtest.h>

#include "core/message_broker.h"
#include "flow/fixed_button.h"
#include "flow/level_messages.h"
#include "menus/menu_level_popup.h"
#include "screens/game_play_ui.h"
#include "screens/hud_screens_game.h"
#include "screens/popup_pause.h"

namespace rb {
namespace {

class Pause : public ::testing::Test {
 protected:
  // A level start has to come first: it shows the HUD, whose Pause button the tap needs.
  void Open() {
    MessageBroker::Default().Publish(ClickPlayMessage{});
    g.Tap("GamePlayUi/Pause");
  }
  ScreensGame g;
};

TEST_F(Pause, HudPauseStopsTheClockWhileTheEntrancePlays) {
  Open();
  EXPECT_TRUE(g.Get<PopupPause>().IsShown());
  EXPECT_EQ(GameData::Instance().CurrentScreen, TypeScreen::pause);
  EXPECT_EQ(g.timeScale(), 0);
  // Game time must not move over the next second while the panel still grows to full size, so the
  // entrance has to run on a clock that the time scale does not stop.
  double gameTime = g.scene().time().time;
  Transform& panel = g.Find("PopupPause/Panel").transform();
  float scaleAtOpen = panel.localScale().x;
  g.game.StepSeconds(1);
  EXPECT_EQ(g.scene().time().time, gameTime);
  EXPECT_LT(scaleAtOpen, 0.9f);
  EXPECT_NEAR(panel.localScale().x, 1.0f, 1e-3);
}

TEST_F(Pause, ResumeStartsTheClockAndHides) {
  Open();
  ASSERT_TRUE(g.Click("PopupPause/Panel/Resume"));
  EXPECT_EQ(g.timeScale(), 1);
  EXPECT_FALSE(g.Get<PopupPause>().IsShown());
  EXPECT_TRUE(g.Get<GamePlayUi>().IsShown());
}

TEST_F(Pause, ReplayRunsTheClockBeforeTheLevelRestarts) {
  Open();
  // Starts at -1 so that a message that did not arrive cannot pass for a scale of 0 or 1.
  double scaleAtReplay = -1;
  Subscription replay =
      MessageBroker::Default().Receive<ReplayMessage>([&](const ReplayMessage&) { scaleAtReplay = g.timeScale(); });
  ASSERT_TRUE(g.Click("PopupPause/Panel/Replay"));
  EXPECT_EQ(scaleAtReplay, 1);
  EXPECT_EQ(g.game.CountMessages("ReplayMessage"), 1);
  EXPECT_FALSE(g.Get<PopupPause>().IsShown());
}

TEST_F(Pause, MenuDropsTriedAndPickedUpSkinsAndLeavesTheLevel) {
  auto& balls = BallDataManager::Instance();
  ASSERT_GE(balls.BallDatas().size(), 2u);
  balls.SetCurrentBallTrial(balls.BallDatas()[1]);
  balls.SetTempBallInGame(balls.BallDatas()[1]);
  Open();
  bool gameplay = false;
  double scaleAtMenu = -1;
  Subscription menu = MessageBroker::Default().Receive<MenuLevelPopup::Message>([&](const MenuLevelPopup::Message& m) {
    gameplay = m.Gameplay;
    scaleAtMenu = g.timeScale();
  });
  ASSERT_TRUE(g.Click("PopupPause/Panel/Menu"));
  EXPECT_TRUE(gameplay);
  EXPECT_EQ(scaleAtMenu, 1);
  EXPECT_EQ(balls.CurrentBallTrial(), nullptr);
  EXPECT_EQ(balls.TempBallInGame(), nullptr);
  EXPECT_FALSE(g.Get<PopupPause>().IsShown());
  EXPECT_FALSE(g.Get<GamePlayUi>().IsShown());
}

TEST_F(Pause, NothingBelowTheShownScreenTakesAPress) {
  Open();
  FixedButton* jump = g.Find("Controls/Jump").GetComponent<FixedButton>();
  int jumps = 0;
  Subscription down = jump->onDown.Add([&] { ++jumps; });
  g.Tap("GamePlayUi/Replay");
  g.Tap("Controls/Jump");
  EXPECT_EQ(g.game.CountMessages("ReplayMessage"), 0);
  EXPECT_EQ(jumps, 0);
  EXPECT_EQ(g.timeScale(), 0);

  g.Tap("PopupPause/Panel/Resume");
  EXPECT_EQ(g.timeScale(), 1);
  // The same tap counts now, so the zero above came from the pause screen covering the button.
  g.Tap("Controls/Jump");
  EXPECT_EQ(jumps, 1);
}

}  // namespace
}  // namespace rb
