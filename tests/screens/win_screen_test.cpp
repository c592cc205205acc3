/*
 * Plays levels to a win in a headless game and checks what the win screen pays, records and
 * reveals, and where its buttons lead. Payout and star record come with the win itself; counters
 * and stars then appear over time. The ways on unlock after four seconds of game time, which is
 * why 4.1 seconds are stepped before a press on them. A way on may be held back by a skin handover
 * or offer, whose message carries a callback that continues it. Message spies, GameData, the store
 * and the level records show the outcome.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

#include "flow/level_messages.h"
#include "menus/menu_level_popup.h"
#include "menus/menu_world_popup.h"
#include "menus/popup_new_ball.h"
#include "menus/popup_notify_receive_ball.h"
#include "platform/store/key_value_store.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_event_system.h"
#include "progress/ball_data.h"
#include "progress/game_storage.h"
#include "progress/map.h"
#include "screens/popup_continue.h"
#include "screens/popup_rating.h"
#include "win_screens_game.h"

namespace rb {
namespace {

constexpr const char* kNext = "PopupWin/Panel/Next";
constexpr const char* kReplay = "PopupWin/Panel/Replay";
constexpr const char* kMenu = "PopupWin/Panel/Menu";
constexpr const char* kVideo = "PopupWin/Panel/Video";

int Coins() { return GameData::Instance().Coin().Value(); }

struct CoinCase {
  const char* name;
  // False means that the level's first-win reward was taken in an earlier win, so no bonus is due.
  bool firstWin;
  int coins;
  int bonus;
  const char* videoText;
  // Extra coins for a watched video. The cases agree with the larger of 50 and coins plus bonus: 0
  // + 50 pays 50, 12 + 0 pays 50, 40 + 50 pays 90.
  int videoPays;
};

class WinCoins : public ::testing::TestWithParam<CoinCase> {};

TEST_P(WinCoins, BonusCountersAndVideoPayout) {
  const CoinCase& c = GetParam();
  WinLoseGame g;
  // Records are indexed from 0, so maps[1] is level 2, the one won below.
  if (!c.firstWin) g.world->maps[1].SetGetRewardFirstTime(true);
  int before = Coins();
  g.Win(2, c.coins, 1);

  EXPECT_TRUE(g.Shown("PopupWin"));
  EXPECT_EQ(GameData::Instance().CurrentScreen, TypeScreen::win);
  // The full sum is in the balance at once; the counters checked after 1.1 seconds just show it.
  EXPECT_EQ(Coins(), before + c.coins + c.bonus);
  EXPECT_TRUE(g.world->maps[1].GetRewardFirstTime());
  EXPECT_EQ(g.TextAt("PopupWin/Panel/Video/Amount"), c.videoText);
  EXPECT_FALSE(g.Active("PopupWin/Panel/Reward"));
  g.game.StepSeconds(1.1);
  EXPECT_EQ(g.Active("PopupWin/Panel/Bonus"), c.bonus > 0);
  if (c.bonus > 0) {
    EXPECT_EQ(g.TextAt("PopupWin/Panel/Bonus/Value"), "+" + std::to_string(c.bonus));
  }
  EXPECT_EQ(g.Active("PopupWin/Panel/Collected"), c.coins > 0);
  if (c.coins > 0) {
    EXPECT_EQ(g.TextAt("PopupWin/Panel/Collected/Value"), "+" + std::to_string(c.coins));
  }

  // Taken after the counters have run, so the two video checks measure the video alone.
  int settled = Coins();
  ASSERT_TRUE(g.Click(kVideo));
  g.SkipVideo();
  EXPECT_EQ(Coins(), settled) << "a skipped video pays nothing";
  EXPECT_TRUE(g.Active(kVideo)) << "and the offer stays";

  ASSERT_TRUE(g.Click(kVideo));
  g.WatchVideo();
  EXPECT_EQ(Coins(), settled + c.videoPays);
  EXPECT_FALSE(g.Active(kVideo));
  g.game.StepSeconds(1.1);
  EXPECT_TRUE(g.Active("PopupWin/Panel/Reward"));
  EXPECT_EQ(g.TextAt("PopupWin/Panel/Reward/Value"), "+" + std::to_string(c.videoPays));
}

INSTANTIATE_TEST_SUITE_P(Wins, WinCoins,
                         ::testing::Values(CoinCase{"FirstWinNoCoins", true, 0, 50, "+50", 50},
                                           CoinCase{"LaterWinTwelveCoins", false, 12, 0, "+50", 50},
                                           CoinCase{"FirstWinFortyCoins", true, 40, 50, "+90", 90}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WinScreen, ATamperedBalanceNearTheIntLimitStopsThereOnEveryPayout) {
  WinLoseGame g;
  // Leaves room for 10 coins while the win is due 40 + 50 = 90, so a plain int sum would overflow.
  // The balance has to stop at the limit, and the video payout then adds nothing.
  GameData::Instance().Coin().SetValue(INT_MAX - 10);
  g.Win(2, 40, 1);  // 40 coins and the first-win bonus
  EXPECT_EQ(Coins(), INT_MAX);
  ASSERT_TRUE(g.Click(kVideo));
  g.WatchVideo();
  EXPECT_EQ(Coins(), INT_MAX);
  EXPECT_TRUE(g.world->maps[1].GetRewardFirstTime());
}

TEST(WinScreen, StarsRevealHalfASecondApartFromTheLevelsResult) {
  struct Case {
    int star;
    int shownAtEnd;
  };
  // A star value is an index, so 2 means three stars: one at once, two at 0.5 s, three at 1 s.
  // With 0 the single star shows at once and no more follow; -1 shows none.
  for (Case c : {Case{-1, 0}, Case{0, 1}, Case{2, 3}}) {
    WinLoseGame g;
    g.Win(1, 0, c.star);
    auto lit = [&] {
      int n = 0;
      for (int i = 0; i < 3; ++i) n += g.Active("PopupWin/Panel/Star" + std::to_string(i));
      return n;
    };
    EXPECT_EQ(lit(), c.star >= 0 ? 1 : 0) << "star " << c.star << " at once";
    g.game.StepSeconds(0.5);
    EXPECT_EQ(lit(), std::min(c.shownAtEnd, 2)) << "star " << c.star << " at 0.5 s";
    g.game.StepSeconds(0.5);
    EXPECT_EQ(lit(), c.shownAtEnd) << "star " << c.star << " at 1 s";
    EXPECT_EQ(g.world->maps[0].star().Value(), c.star) << "the best result is recorded";
  }
}

TEST(WinScreen, BestStarsFollowTheLevelPlayedAndNeverLingerFromAnother) {
  WinLoseGame g;
  g.world->maps[0].SetStar(2);
  auto lit = [&] {
    int n = 0;
    for (int i = 0; i < 3; ++i) {
      GameObject* o = g.Find("PopupWin/Panel/Best/Star" + std::to_string(i));
      n += o->GetComponent<Image>()->enabled();
    }
    return n;
  };
  // The record is already there, but the row stays dark until a level starts.
  EXPECT_EQ(lit(), 0);
  g.Play(1);
  // The message is sent without a level, so Play has to set the level before it is published.
  MessageBroker::Default().Publish(ClickPlayMessage{});
  EXPECT_EQ(lit(), 3);
  g.Play(2);
  MessageBroker::Default().Publish(ClickPlayMessage{});
  EXPECT_EQ(lit(), 0) << "level 2 was never won";
  g.Win(2, 0, 0);
  EXPECT_EQ(lit(), 1);
}

// A slower run with as many stars keeps the best time; the screen shows both.
TEST(WinScreen, ShowsThisRunsTimeAndTheLevelsBest) {
  WinLoseGame g;
  g.world->maps[0].RecordRun(2, 20);
  // 95 seconds is 1:35 and slower than the stored 20, so both times appear and the record stays at
  // 20.
  GameData::Instance().Duration = 95;
  g.Win(1, 0, 2);
  EXPECT_EQ(g.Find("PopupWin/Panel/Time")->GetComponent<Text>()->text(), "Time 1:35");
  EXPECT_EQ(g.Find("PopupWin/Panel/BestTime")->GetComponent<Text>()->text(), "Best 0:20");
  EXPECT_EQ(g.world->maps[0].BestSeconds(), 20);
}

// An assisted win is marked on the screen and in the best time it sets; stars are paid alike.
TEST(WinScreen, AnAssistedBestTimeIsMarked) {
  WinLoseGame g;
  g.Play(1, 0, 2);
  GameData::Instance().Duration = 20;
  GameData::Instance().Assisted = true;
  MessageBroker::Default().Publish(PopupWin::Message{});
  g.game.Step();
  EXPECT_TRUE(g.Find("PopupWin/Panel/Assisted")->activeSelf());
  EXPECT_EQ(g.Find("PopupWin/Panel/BestTime")->GetComponent<Text>()->text(), "Best 0:20, assisted");
  EXPECT_EQ(g.world->maps[0].star().Value(), 2);
  EXPECT_TRUE(g.world->maps[0].BestAssisted());
}

TEST(WinScreen, WaysOnAppearOnlyAfterFourSecondsOfGameTime) {
  WinLoseGame g;
  g.Win(1);
  EXPECT_TRUE(g.Active(kVideo));
  // Stops just short of the hold; 3.9 + 0.2 passes four seconds, while the 2 seconds stepped at
  // time scale 0 do not count.
  g.game.StepSeconds(3.9);
  for (const char* b : {kNext, kReplay, kMenu}) EXPECT_FALSE(g.Click(b)) << b;
  g.game.scene().time().timeScale = 0;
  g.game.StepSeconds(2);
  EXPECT_FALSE(g.Active(kNext)) << "the hold stands still with the game clock";
  g.game.scene().time().timeScale = 1;
  g.game.StepSeconds(0.2);
  for (const char* b : {kNext, kReplay, kMenu}) EXPECT_TRUE(g.Active(b)) << b;
}

TEST(WinScreen, RatingIsAskedOnTheThirdWinOnly) {
  WinLoseGame g;
  WinLoseGame::Spy<PopupRating::Message> rating;
  for (int win = 1; win <= 5; ++win) {
    // Wins of the same level count too. The total stays at 1 on wins 4 and 5, so the request is
    // not repeated.
    g.Win(1);
    EXPECT_EQ(rating.count(), win >= 3 ? 1u : 0u) << "win " << win;
  }
  EXPECT_EQ(GameStorage::Store().GetInt("CountWin", 0), 5);
  EXPECT_EQ(GameStorage::Store().GetInt("ShowRating", 0), 1);
}

struct NextCase {
  const char* name;
  int lv;
  bool endMap;
  bool expectNext;  // else the world menu
  // Level number after Next. It rises by one unless the level is marked endMap, whichever way Next
  // leads.
  int lvAfter;
};

class WinNext : public ::testing::TestWithParam<NextCase> {};

TEST_P(WinNext, NextChainsLowLevelsAndSendsTheRestToTheWorldMenu) {
  const NextCase& c = GetParam();
  WinLoseGame g;
  g.world->maps[static_cast<std::size_t>(c.lv - 1)].endMap = c.endMap;
  WinLoseGame::Spy<NextMessage> next;
  WinLoseGame::Spy<MenuWorldPopup::Message> worlds;
  g.Win(c.lv);
  g.game.StepSeconds(4.1);
  ASSERT_TRUE(g.Click(kNext));
  EXPECT_FALSE(g.Shown("PopupWin"));
  EXPECT_EQ(GameData::Instance().Lv().Value(), c.lvAfter);
  EXPECT_EQ(next.count(), c.expectNext ? 1u : 0u);
  ASSERT_EQ(worlds.count(), c.expectNext ? 0u : 1u);
  if (!c.expectNext) {
    EXPECT_TRUE(worlds.seen[0]->Gameplay);
  }
  if (c.expectNext) {
    EXPECT_EQ(GameData::Instance().CurrentMap()->id, c.lvAfter);
  }
  // Index lv is the record after the one won, since level n sits at n - 1. Level 15 is left out as
  // the last of its world.
  if (!c.endMap && c.lv < 15) {
    EXPECT_TRUE(g.world->maps[static_cast<std::size_t>(c.lv)].Unlock().Value());
  }
}

// Level 3 chains and level 4 does not, which fixes the border. LastOfWorld raises the level to 16
// even though it leads to the world menu.
INSTANTIATE_TEST_SUITE_P(Levels, WinNext,
                         ::testing::Values(NextCase{"Level3", 3, false, true, 4},
                                           NextCase{"Level4", 4, false, false, 5},
                                           NextCase{"LastOfWorld", 15, false, false, 16},
                                           NextCase{"EndMapBelowFive", 2, true, true, 2},
                                           NextCase{"EndMapLast", 15, true, false, 15}),
                         [](const auto& info) { return std::string(info.param.name); });

// A world whose records skip a level: next cannot chain to it, so it leaves for the world
// menu rather than starting a run recorded on the level just won.
TEST(WinScreen, NextWithoutTheNextLevelsRecordGoesToTheWorldMenu) {
  WinLoseGame g;
  // Level 3 keeps its index; the slot after it now holds level 5, so a lookup by position would
  // start the wrong level.
  g.world->maps.erase(g.world->maps.begin() + 3);  // no level 4
  WinLoseGame::Spy<NextMessage> next;
  WinLoseGame::Spy<MenuWorldPopup::Message> worlds;
  g.Win(3);
  Map* won = GameData::Instance().CurrentMap();
  g.game.StepSeconds(4.1);
  ASSERT_TRUE(g.Click(kNext));
  EXPECT_EQ(next.count(), 0u);
  ASSERT_EQ(worlds.count(), 1u);
  EXPECT_TRUE(worlds.seen[0]->Gameplay);
  EXPECT_NE(GameData::Instance().CurrentMap(), won) << "a later win must not be booked on level 3";
}

TEST(WinScreen, CompletingTheWorldSendsNextToTheWorldMenuEvenBelowLevelFive) {
  WinLoseGame g;
  // With the full world, level 3 chains to level 4; here it is the last record, and that alone
  // sends Next to the menu.
  g.world->maps.resize(3);  // a short world: its last level is 3
  WinLoseGame::Spy<NextMessage> next;
  WinLoseGame::Spy<MenuWorldPopup::Message> worlds;
  g.Win(3);
  g.game.StepSeconds(4.1);
  ASSERT_TRUE(g.Click(kNext));
  EXPECT_EQ(next.count(), 0u);
  EXPECT_EQ(worlds.count(), 1u);
}

TEST(WinScreen, ReplayAndMenuLeaveOnceAndMenuRaisesTheLevel) {
  {
    WinLoseGame g;
    WinLoseGame::Spy<ReplayMessage> replay;
    g.Win(6);
    g.game.StepSeconds(4.1);
    ASSERT_TRUE(g.Click(kReplay));
    EXPECT_FALSE(g.Click(kMenu)) << "the screen is gone";
    EXPECT_EQ(replay.count(), 1u);
    EXPECT_EQ(GameData::Instance().Lv().Value(), 6);
  }
  {
    WinLoseGame g;
    WinLoseGame::Spy<MenuLevelPopup::Message> menu;
    BallDataManager::Instance().SetCurrentBallTrial(BallDataManager::Instance().BallDatas().back());
    g.Win(6);
    g.game.StepSeconds(4.1);
    ASSERT_TRUE(g.Click(kMenu));
    ASSERT_EQ(menu.count(), 1u);
    EXPECT_TRUE(menu.seen[0]->Gameplay);
    // Unlike replay, which stays on 6, the menu moves on from the level that was won.
    EXPECT_EQ(GameData::Instance().Lv().Value(), 7);
    EXPECT_EQ(BallDataManager::Instance().CurrentBallTrial(), nullptr);
  }
}

// Gives the first skin at this price, or null if none has it.
std::shared_ptr<BallData> SkinPriced(int price) {
  for (const auto& b : BallDataManager::Instance().BallDatas())
    if (b->price == price) return b;
  return nullptr;
}

// Holds the continuation a skin screen was given, as the real screen would until it closes.
template <typename M>
struct HeldContinuation {
  // The handler captures this and writes to its fields, so the object must not be copied or moved
  // once built.
  HeldContinuation() {
    _sub = MessageBroker::Default().Receive<M>([this](const M& m) {
      ++published;
      cb = m.Cb;
    });
  }
  int published = 0;
  std::function<void(bool)> cb;
  // Being the last member it is destroyed first, so the subscription goes before the fields its
  // handler writes.
  Subscription _sub;
};

TEST(WinScreen, StraightSkinIsHandedOverAndTheWayOnWaitsForTheNotice) {
  for (const char* button : {kNext, kReplay, kMenu}) {
    WinLoseGame g;
    auto skin = SkinPriced(200);
    ASSERT_TRUE(skin);
    auto previous = BallDataManager::Instance().CurrentBall();
    BallDataManager::Instance().SetTempBallInGame(skin);
    // With this flag the skin in play is given outright, through the notice; without it, the same
    // skin goes to the offer screen.
    GameData::Instance().RecieveStraightSkin = true;
    HeldContinuation<PopupNotifyReceiveBall::Message> notice;
    HeldContinuation<PopupNewBall::Message> offer;
    int left = 0;
    // One counter serves the three exits, so leaving twice, or by two ways at once, shows up.
    auto count = [&left](const auto&) { ++left; };
    Subscription s1 = MessageBroker::Default().Receive<NextMessage>(count);
    Subscription s2 = MessageBroker::Default().Receive<ReplayMessage>(count);
    Subscription s3 = MessageBroker::Default().Receive<MenuLevelPopup::Message>(count);
    g.Win(2);
    g.game.StepSeconds(4.1);
    ASSERT_TRUE(g.Click(button));
    EXPECT_EQ(notice.published, 1) << button;
    EXPECT_EQ(offer.published, 0) << button;
    EXPECT_EQ(BallDataManager::Instance().CurrentBall(), skin);
    EXPECT_TRUE(skin->unlock().Value());
    EXPECT_TRUE(skin->isPick().Value());
    EXPECT_FALSE(previous->isPick().Value());
    EXPECT_EQ(BallDataManager::Instance().TempBallInGame(), nullptr);
    EXPECT_TRUE(g.logs.Has("unlock_new_skin") && g.logs.Has("straight_gameplay"));
    EXPECT_EQ(left, 0) << button << " waits for the notice";
    g.Click(kNext);
    g.Click(kMenu);
    EXPECT_EQ(notice.published, 1) << "presses meanwhile do nothing";
    ASSERT_TRUE(notice.cb);
    notice.cb(true);
    // A second call, with the opposite answer, must not leave again.
    notice.cb(false);
    EXPECT_EQ(left, 1) << button << " leaves exactly once";
  }
}

TEST(WinScreen, OfferedSkinGoesThroughTheOfferScreenOnce) {
  WinLoseGame g;
  BallDataManager::Instance().SetTempBallInGame(SkinPriced(200));
  HeldContinuation<PopupNewBall::Message> offer;
  WinLoseGame::Spy<NextMessage> next;
  g.Win(1);
  g.game.StepSeconds(4.1);
  ASSERT_TRUE(g.Click(kNext));
  // The callback is empty until the offer is published, so this stops the test before calling it.
  ASSERT_EQ(offer.published, 1);
  EXPECT_EQ(next.count(), 0u);
  offer.cb(true);
  offer.cb(true);
  EXPECT_EQ(next.count(), 1u);
  EXPECT_EQ(GameData::Instance().Lv().Value(), 2);
}

TEST(WinScreen, DearOrFreeSkinsAndAMissingOfferScreenNeverBlockTheWayOn) {
  struct Case {
    int price;
    bool straight;
    bool offerScreen;
  };
  // 1200 is passed over even with the straight flag set, 0 is not offered, and 200 would be
  // offered but has no subscriber to take it. In all four cases the way on must open on the first
  // press.
  for (Case c : {Case{1200, true, true}, Case{1200, false, true}, Case{0, false, true}, Case{200, false, false}}) {
    WinLoseGame g;
    BallDataManager::Instance().SetCurrentBallTrial(SkinPriced(c.price));
    BallDataManager::Instance().SetTempBallInGame(SkinPriced(c.price));
    GameData::Instance().RecieveStraightSkin = c.straight;
    std::unique_ptr<HeldContinuation<PopupNewBall::Message>> offer;
    if (c.offerScreen) offer = std::make_unique<HeldContinuation<PopupNewBall::Message>>();
    WinLoseGame::Spy<NextMessage> next;
    g.Win(1);
    g.game.StepSeconds(4.1);
    ASSERT_TRUE(g.Click(kNext));
    EXPECT_EQ(next.count(), 1u) << "price " << c.price;
    if (offer) {
      EXPECT_EQ(offer->published, 0) << "price " << c.price;
    }
    // Passing over the skin must not hand it out; a free skin is exempt from the check.
    EXPECT_FALSE(SkinPriced(c.price)->unlock().Value() && c.price > 0) << "price " << c.price;
  }
}

TEST(WinScreen, ShownScreensTakeThePointerFromTheHudBelow) {
  WinLoseGame g;
  Vec2 middle{640, 360};
  Vec2 corner{40, 40};
  auto hit = [&](Vec2 p) {
    GameObject* o = UiEventSystem::Raycast(g.game.scene(), p);
    return o ? o->name : std::string("<none>");
  };
  EXPECT_EQ(hit(middle), "Press");
  g.Win(1);
  // The corner lies outside the panel, so a blocker across the screen has to catch it.
  EXPECT_EQ(hit(corner), "Blocker");
  g.game.StepSeconds(4.1);
  ASSERT_TRUE(g.Click(kReplay));
  EXPECT_EQ(hit(corner), "Press");

  MessageBroker::Default().Publish(PopupContinue::Message{});
  EXPECT_EQ(hit(corner), "Blocker");
  // Long enough for the continue screen to run out and give way to the lose screen, whose Replay
  // is pressed after a further 3.1 seconds.
  g.game.StepSeconds(11.1);
  EXPECT_TRUE(g.Shown("PopupLose"));
  EXPECT_EQ(hit(corner), "Blocker");
  g.game.StepSeconds(3.1);
  ASSERT_TRUE(g.Click("PopupLose/Panel/Replay"));
  EXPECT_EQ(hit(corner), "Press");
}

TEST(WinScreen, AnAssistedWinIsMarkedAndPaidAsUsual) {
  int paid[2] = {0, 0};
  for (bool assisted : {false, true}) {
    WinLoseGame g;
    GameData::Instance().Assisted = assisted;
    int before = Coins();
    g.Win(2, 7, 1);
    EXPECT_EQ(g.Active("PopupWin/Panel/Assisted"), assisted);
    EXPECT_EQ(g.world->maps[1].star().Value(), 1) << "assisted " << assisted;
    paid[assisted] = Coins() - before;
  }
  // Without this, two wins that paid nothing would count as equal.
  EXPECT_GT(paid[0], 0);
  EXPECT_EQ(paid[1], paid[0]);
}

}  // namespace
}  // namespace rb
