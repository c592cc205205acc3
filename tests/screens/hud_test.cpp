/*
 * Checks the in-play HUD by publishing game messages and setting values in GameData, then reading
 * what the HUD shows. Level start, star count and coin count reach the display through those two
 * channels without a frame being run in between, so the result is read straight after the publish
 * or set. Button tests go the other way: a tap on the screen must change GameData or send a
 * message. One switch message blocks the buttons between the goal and the next start.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/message_broker.h"
#include "flow/level_messages.h"
#include "menus/menu_level_popup.h"
#include "menus/menu_world_popup.h"
#include "platform/tween/tween_animation.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "screens/game_play_ui.h"
#include "screens/hud_screens_game.h"
#include "screens/popup_pause.h"
#include "screens/star_game_ui.h"

namespace rb {
namespace {

void Publish(const auto& message) { MessageBroker::Default().Publish(message); }

class Hud : public ::testing::Test {
 protected:
  GamePlayUi& hud() { return g.Get<GamePlayUi>(); }
  StarGameUI& stars() { return g.Get<StarGameUI>(); }
  std::vector<bool> Lit() { return {stars().IsLit(0), stars().IsLit(1), stars().IsLit(2)}; }
  bool Pops(const std::string& path) { return g.Find(path).GetComponent<TweenAnimation>()->IsPlaying(); }
  ScreensGame g;
};

TEST_F(Hud, ShowsFromALevelStartUntilTheLevelMenu) {
  EXPECT_FALSE(hud().IsShown());
  Publish(ClickPlayMessage{});
  EXPECT_TRUE(hud().IsShown());
  Publish(MenuWorldPopup::Message(true));
  EXPECT_TRUE(hud().IsShown());
  Publish(MenuLevelPopup::Message(true));
  EXPECT_FALSE(hud().IsShown());
  EXPECT_EQ(GamePlayUi::Instance(), &hud());
}

TEST_F(Hud, StarsLightUpToTheCountTakenAndThePopFollowsTheNewest) {
  Publish(ClickPlayMessage{});
  struct Case {
    int starOnMap;
    std::vector<bool> lit;
  };
  // StarOnMap holds the index of the newest star, not a count: 1 lights stars 0 and 1. Both -1
  // (none yet) and 3 (past the last star) leave all three dark, and neither has a star to pop.
  for (const Case& c : {Case{-1, {false, false, false}}, Case{0, {true, false, false}}, Case{1, {true, true, false}},
                        Case{2, {true, true, true}}, Case{3, {false, false, false}}}) {
    GameData::Instance().StarOnMap().SetValue(c.starOnMap);
    EXPECT_EQ(Lit(), c.lit) << c.starOnMap;
    if (c.starOnMap >= 0 && c.starOnMap < 3) {
      EXPECT_TRUE(Pops("GamePlayUi/Stars/Star" + std::to_string(c.starOnMap))) << c.starOnMap;
    }
  }
  // A replay resets the count and the display goes dark.
  GameData::Instance().StarOnMap().SetValue(1);
  GameData::Instance().StarOnMap().SetValue(-1);
  Publish(ReplayMessage{});
  EXPECT_EQ(Lit(), (std::vector<bool>{false, false, false}));
}

TEST_F(Hud, CoinsCountUpWithAPopAndANewLevelShowsZero) {
  Text& amount = *g.Find("GamePlayUi/Coin/Amount").GetComponent<Text>();
  EXPECT_EQ(amount.text(), "x0");
  GameData::Instance().CoinInMap().SetValue(1);
  EXPECT_EQ(amount.text(), "x1");
  EXPECT_TRUE(Pops("GamePlayUi/Coin/Amount"));
  GameData::Instance().CoinInMap().SetValue(2);
  EXPECT_EQ(amount.text(), "x2");
  GameData::Instance().CoinInMap().SetValue(0);
  EXPECT_EQ(amount.text(), "x0");
}

TEST_F(Hud, ButtonsDoNothingFromTheGoalUntilTheNextStart) {
  Publish(ClickPlayMessage{});
  Publish(StopControlUiGameMessage(true));
  // Kept to compare later, since the tap on Sound must leave the setting as it was.
  bool sound = GameData::Instance().Sound().Value();
  g.Tap("GamePlayUi/Pause");
  g.Tap("GamePlayUi/Replay");
  g.Tap("GamePlayUi/Sound");
  EXPECT_EQ(g.game.CountMessages(MessageBroker::TypeName<PopupPause::Message>()), 0);
  EXPECT_EQ(g.game.CountMessages("ReplayMessage"), 0);
  EXPECT_EQ(GameData::Instance().Sound().Value(), sound);
  // A clock still at 1 shows that the tap on Pause did not stop the game either.
  EXPECT_EQ(g.timeScale(), 1);

  // The Replay and Pause taps work once the block is lifted, which rules out that they simply
  // landed off the buttons above.
  Publish(StopControlUiGameMessage(false));
  g.Tap("GamePlayUi/Replay");
  EXPECT_EQ(g.game.CountMessages("ReplayMessage"), 1);
  // Pause goes last because its screen then covers the HUD buttons.
  g.Tap("GamePlayUi/Pause");
  EXPECT_TRUE(g.Get<PopupPause>().IsShown());
}

TEST_F(Hud, SoundButtonSwitchesTheSettingAndShowsIt) {
  Publish(ClickPlayMessage{});
  g.Tap("GamePlayUi/Sound");
  EXPECT_FALSE(GameData::Instance().Sound().Value());
  EXPECT_EQ(g.Find("GamePlayUi/Sound").GetComponent<Image>()->sprite().path, "Screens/Icons/hud_sound_off");
  g.Tap("GamePlayUi/Sound");
  EXPECT_TRUE(GameData::Instance().Sound().Value());
  EXPECT_EQ(g.Find("GamePlayUi/Sound").GetComponent<Image>()->sprite().path, "Screens/Icons/hud_sound_on");
}

}  // namespace
}  // namespace rb
