/*
 * Plays the two screens that follow a lost life: the continue offer with its countdown, and the
 * lose screen. Each is opened by publishing its message, and spies count the messages it sends on,
 * such as a revive, a replay or the opening of the lose screen. A spy counts from its creation, so
 * it is set up before the action it watches. Tests move game time by hand and often wait 3.05
 * seconds, just past the 3 seconds during which the other buttons are held back.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "flow/level_messages.h"
#include "flow/menu_messages.h"
#include "menus/menu_level_popup.h"
#include "menus/popup_selected_ball.h"
#include "progress/ball_data.h"
#include "progress/item.h"
#include "screens/popup_continue.h"
#include "screens/popup_lose.h"
#include "win_screens_game.h"

namespace rb {
namespace {

constexpr const char* kVideoBig = "PopupContinue/Panel/VideoBig";
constexpr const char* kVideo = "PopupContinue/Panel/Video";
constexpr const char* kUseLife = "PopupContinue/Panel/UseLife";
constexpr const char* kClose = "PopupContinue/Panel/Close";
constexpr const char* kCount = "PopupContinue/Panel/Timer/Count";

void OpenContinue(WinLoseGame& g) {
  MessageBroker::Default().Publish(PopupContinue::Message{});
  // One frame lets the popup show itself and fill in its texts before a test looks at them.
  g.game.Step();
}

// The ring shows the share of the ten seconds still left: 1 at the start, 0.5 after five.
float Fill(WinLoseGame& g) { return g.Find("PopupContinue/Panel/Timer/Roll")->GetComponent<Image>()->fillAmount(); }

TEST(ContinueScreen, DoingNothingOpensTheLoseScreenAfterElevenSeconds) {
  WinLoseGame g;
  WinLoseGame::Spy<PopupLose::Message> lose;
  OpenContinue(g);
  EXPECT_TRUE(g.Shown("PopupContinue"));
  EXPECT_EQ(GameData::Instance().CurrentScreen, TypeScreen::revive);
  EXPECT_EQ(g.TextAt(kCount), "10");
  g.game.StepSeconds(1);
  EXPECT_EQ(g.TextAt(kCount), "9");
  g.game.StepSeconds(4);
  // The tolerance leaves room for the frames already stepped while opening.
  EXPECT_NEAR(Fill(g), 0.5f, 0.02f);
  g.game.StepSeconds(5);
  EXPECT_EQ(g.TextAt(kCount), "0");
  EXPECT_EQ(lose.count(), 0u) << "0 stays up for a second";
  // Ten down to 0 takes ten seconds and the 0 stays for one more, so the lose screen comes at
  // eleven.
  g.game.StepSeconds(1);
  EXPECT_EQ(lose.count(), 1u);
  EXPECT_FALSE(g.Shown("PopupContinue"));
  EXPECT_TRUE(g.Shown("PopupLose"));
  // Longer than a whole countdown, to show that the closed popup does not count on and publish a
  // second time.
  g.game.StepSeconds(15);
  EXPECT_EQ(lose.count(), 1u);
}

TEST(ContinueScreen, OnlyTheLargeVideoButtonShowsForThreeSeconds) {
  WinLoseGame g;
  OpenContinue(g);
  EXPECT_TRUE(g.Active(kVideoBig));
  // The small buttons stay inactive during the hold, and after it they replace the large one.
  for (const char* b : {kVideo, kUseLife, kClose}) EXPECT_FALSE(g.Active(b)) << b;
  g.game.StepSeconds(3.05);
  EXPECT_FALSE(g.Active(kVideoBig));
  for (const char* b : {kVideo, kUseLife, kClose}) EXPECT_TRUE(g.Active(b)) << b;
}

TEST(ContinueScreen, ALifeItemRevivesOnlyWhenOneIsOwned) {
  for (int owned : {0, 2}) {
    WinLoseGame g;
    auto life = GameData::Instance().Life();
    ASSERT_TRUE(life);
    // Set before the popup opens, because the amount is checked right after opening.
    life->Amount().SetValue(owned);
    WinLoseGame::Spy<ReviveMessage> revive;
    WinLoseGame::Spy<PopupLose::Message> lose;
    OpenContinue(g);
    EXPECT_EQ(g.TextAt("PopupContinue/Panel/UseLife/Amount"), std::to_string(owned));
    g.game.StepSeconds(3.05);
    // The button can be pressed with no item left; the press then revives nobody, takes nothing
    // and keeps the popup open.
    ASSERT_TRUE(g.Click(kUseLife));
    if (owned == 0) {
      EXPECT_EQ(revive.count(), 0u);
      EXPECT_TRUE(g.Shown("PopupContinue"));
      EXPECT_EQ(life->Amount().Value(), 0);
      continue;
    }
    ASSERT_EQ(revive.count(), 1u);
    EXPECT_TRUE(revive.seen[0]->Life);
    // One of the two items is spent, and only on a revive that really happened.
    EXPECT_EQ(life->Amount().Value(), 1);
    EXPECT_FALSE(g.Shown("PopupContinue"));
    // 3.05 seconds have passed, so the count shows 10 - 3 = 7, and that number is logged.
    EXPECT_TRUE(g.logs.Has("revive_at=7"));
    EXPECT_TRUE(g.logs.Has("click_life_popup_continue"));
    // Twelve seconds is more than the rest of the countdown, so a timer left running would show up
    // as a lose message.
    g.game.StepSeconds(12);
    EXPECT_EQ(lose.count(), 0u) << "the countdown ended with the revive";
  }
}

TEST(ContinueScreen, VideoReviveLogsTheSecondsLeftAndTheCountdownWaitsForTheVideo) {
  WinLoseGame g;
  WinLoseGame::Spy<ReviveMessage> revive;
  WinLoseGame::Spy<PopupLose::Message> lose;
  OpenContinue(g);
  g.game.StepSeconds(3.05);
  ASSERT_TRUE(g.Click(kVideo));
  // A video left early gives no reward, and the offer must stay open for another try.
  g.SkipVideo();
  EXPECT_EQ(revive.count(), 0u) << "a skipped video revives nothing";
  EXPECT_TRUE(g.Shown("PopupContinue"));
  ASSERT_TRUE(g.Click(kVideo));
  // Twenty seconds would be enough to end the countdown twice over if it ran behind the video. The
  // log below still says 7, as before the video.
  g.game.StepSeconds(20);  // the video runs on the real clock; the countdown stands still
  EXPECT_EQ(lose.count(), 0u);
  g.game.Click("RewardedVideo/Close");
  // A few frames for the video screen to close and its reward to reach the popup.
  g.game.Step(8);
  ASSERT_EQ(revive.count(), 1u);
  EXPECT_TRUE(revive.seen[0]->Life);
  EXPECT_TRUE(g.logs.Has("revive_at=7"));
  EXPECT_TRUE(g.logs.Has("watch_ads_popup_continue"));
  EXPECT_FALSE(g.Shown("PopupContinue"));
  g.game.StepSeconds(12);
  EXPECT_EQ(lose.count(), 0u);
}

TEST(ContinueScreen, CloseOpensTheLoseScreenOnceAndAFreshShowingCountsFromTen) {
  WinLoseGame g;
  WinLoseGame::Spy<PopupLose::Message> lose;
  OpenContinue(g);
  g.game.StepSeconds(3.05);
  ASSERT_TRUE(g.Click(kClose));
  EXPECT_EQ(lose.count(), 1u);
  // Close has already sent the lose message; the countdown must not send another when its time
  // would have run out.
  g.game.StepSeconds(12);
  EXPECT_EQ(lose.count(), 1u);

  // The same popup is shown a second time, so the count, the ring and the three-second hold all
  // have to start over.
  OpenContinue(g);
  EXPECT_EQ(g.TextAt(kCount), "10");
  EXPECT_NEAR(Fill(g), 1.0f, 0.01f);
  EXPECT_TRUE(g.Active(kVideoBig)) << "the hold starts again";
}

// Pause's menu and replay leave the level while the countdown runs: the countdown ends
// with it, and no lose screen opens over the level select or the new run.
TEST(ContinueScreen, LeavingTheLevelEndsTheCountdown) {
  // Each way out is a name for the trace and a call that publishes the message for leaving the
  // level.
  const std::vector<std::pair<const char*, std::function<void()>>> leaves = {
      {"menu", [] { MessageBroker::Default().Publish(MenuLevelPopup::Message(true)); }},
      {"world menu", [] { MessageBroker::Default().Publish(MenuWorldPopupMessage(true)); }},
      {"replay", [] { MessageBroker::Default().Publish(ReplayMessage{}); }},
  };
  for (const auto& [name, leave] : leaves) {
    SCOPED_TRACE(name);
    // A new game for each way out, so no popup or timer carries over.
    WinLoseGame g;
    WinLoseGame::Spy<PopupLose::Message> lose;
    OpenContinue(g);
    // Leaves about nine seconds to run, which the later wait of 15 more than covers.
    g.game.StepSeconds(2);
    leave();
    g.game.Step();
    EXPECT_FALSE(g.Shown("PopupContinue"));
    g.game.StepSeconds(15);
    EXPECT_EQ(lose.count(), 0u);
    EXPECT_FALSE(g.Shown("PopupLose"));

    OpenContinue(g);  // the next loss counts from ten again
    EXPECT_EQ(g.TextAt(kCount), "10");
    // Just past eleven seconds. Exactly one lose message shows that the earlier countdown is gone
    // and does not run beside the new one.
    g.game.StepSeconds(11.05);
    EXPECT_EQ(lose.count(), 1u);
  }
}

void OpenLose(WinLoseGame& g) {
  MessageBroker::Default().Publish(PopupLose::Message{});
  g.game.Step();
}

TEST(LoseScreen, DropsTheLevelsSkinsAndHoldsItsWaysOnForThreeSeconds) {
  WinLoseGame g;
  auto& balls = BallDataManager::Instance();
  // Both slots get a skin first, otherwise finding them null after opening would prove nothing.
  balls.SetCurrentBallTrial(balls.BallDatas().back());
  balls.SetTempBallInGame(balls.BallDatas().back());
  OpenLose(g);
  EXPECT_TRUE(g.Shown("PopupLose"));
  EXPECT_EQ(GameData::Instance().CurrentScreen, TypeScreen::lose);
  EXPECT_EQ(balls.CurrentBallTrial(), nullptr);
  EXPECT_EQ(balls.TempBallInGame(), nullptr);
  EXPECT_TRUE(g.Active("PopupLose/Panel/Video"));
  // A click on a button that is still held back reports false. The video button is not in the
  // list, as it is available from the start.
  for (const char* b : {"PopupLose/Panel/Shop", "PopupLose/Panel/Menu", "PopupLose/Panel/Replay"})
    EXPECT_FALSE(g.Click(b)) << b;
  g.game.StepSeconds(3.05);

  WinLoseGame::Spy<PopupSelectedBall::Message> shop;
  ASSERT_TRUE(g.Click("PopupLose/Panel/Shop"));
  EXPECT_EQ(shop.count(), 1u);
  // Going to the shop does not use up the lose screen: it stays open and its other buttons still
  // work.
  EXPECT_TRUE(g.Shown("PopupLose")) << "the shop opens above it";
  EXPECT_TRUE(g.Active("PopupLose/Panel/Menu"));

  WinLoseGame::Spy<MenuLevelPopup::Message> menu;
  ASSERT_TRUE(g.Click("PopupLose/Panel/Menu"));
  ASSERT_EQ(menu.count(), 1u);
  // Tells the level menu that it was opened from a level.
  EXPECT_TRUE(menu.seen[0]->Gameplay);
  EXPECT_FALSE(g.Shown("PopupLose"));
  EXPECT_TRUE(g.logs.Has("lose_popup"));
}

TEST(LoseScreen, VideoRevivesOncePerShowingAndReplayLeaves) {
  WinLoseGame g;
  WinLoseGame::Spy<ReviveMessage> revive;
  OpenLose(g);
  // Clicked without waiting, since the video is not held back.
  ASSERT_TRUE(g.Click("PopupLose/Panel/Video"));
  g.WatchVideo();
  ASSERT_EQ(revive.count(), 1u);
  EXPECT_TRUE(revive.seen[0]->Life);
  EXPECT_FALSE(g.Shown("PopupLose"));
  EXPECT_TRUE(g.logs.Has("watch_ads_popup_lose"));

  // Shown again in the same game, so the three-second hold on Replay has to be waited out once
  // more.
  OpenLose(g);
  g.game.StepSeconds(3.05);
  WinLoseGame::Spy<ReplayMessage> replay;
  ASSERT_TRUE(g.Click("PopupLose/Panel/Replay"));
  EXPECT_EQ(replay.count(), 1u);
  EXPECT_FALSE(g.Shown("PopupLose"));
  // Replay leaves the level without a revive, so the count is still the one from the video.
  EXPECT_EQ(revive.count(), 1u);
}

}  // namespace
}  // namespace rb
