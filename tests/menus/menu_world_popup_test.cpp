/*
 * Runs the world menu on three fixture worlds and checks what it offers for the one on display:
 * play, a trial ball, a cool-down to wait out or skip with a video, or a lock with its reason.
 * Progress is set up in the store before Boot or on the worlds after it, and the menu is then
 * shown again by publishing its message. Frames and the virtual clock move together, so waits are
 * stepped or jumped over. Offer boils the bottom of the menu down to one string, which lets a test
 * notice a missing button and an extra one alike.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/message_broker.h"
#include "flow/level_messages.h"
#include "menu_game.h"
#include "menus/cell_world_ui.h"
#include "platform/base/log_capture.h"
#include "platform/scene/string_table.h"
#include "platform/store/memory_store.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_list.h"
#include "progress/ball_data.h"
#include "progress/ball_data_manager.h"
#include "services/ads_manager.h"

namespace rb {
namespace {

class MenuWorldPopupTest : public testing::MenuTest {
 protected:
  static std::string Path(const std::string& part) { return std::string(kWorldMenu) + "/Panel/" + part; }
  bool Visible(const std::string& part) { return Shown(Path(part)); }
  std::string Title() { return TextAt(Path("Title")); }
  // What the bottom of the menu offers for the world on display.
  std::string Offer() {
    std::string out;
    // Visible parts are joined by a space in this fixed order, so a trial reads
    // "GroupPlay/TrialBtn GroupPlay/NoThanksBtn" and nothing else matches it.
    for (const char* part : {"GroupPlay/PlayBtn", "GroupPlay/TrialBtn", "GroupPlay/NoThanksBtn", "AdsUnlockTimeBtn",
                             "PlayLockBtn"})
      if (Visible(part)) out += std::string(out.empty() ? "" : " ") + part;
    return out;
  }
  void Open(bool gameplay = true) { MessageBroker::Default().Publish(MenuWorldPopup::Message(gameplay)); }
  // Presses next or previous and lets the list's jump finish.
  bool Browse(const char* button) {
    // The result is kept from before the wait, since it tells whether the button took the press.
    // The half second is 30 frames; a further press while the list moves is refused.
    bool clicked = Click(Path(button));
    StepSeconds(0.5);
    return clicked;
  }
  // World 1 won through its last level, as the win screen records it.
  void CompleteWorldOne() {
    auto& data = GameData::Instance();
    data.SetCurrentWorld(GameData::Instance().TotalWorld[0]);
    data.Lv().SetValue(3);
    bool completed = false;
    // 4 is one past the world's last level, 3, so no map of this world is left to open and the
    // callback must report the world completed.
    world(1).UnlockNextMap(4, [&](bool c) { completed = c; });
    EXPECT_TRUE(completed);
  }
  void SetShownCanvas(bool shown) { Find(kWorldMenu)->GetComponent<Canvas>()->SetEnabled(shown); }
  CellWorldUi* CellOf(int worldId) {
    for (auto* cell : scene().FindAll<CellWorldUi>())
      if (cell->gameObject().activeInHierarchy() && cell->world() && cell->world()->id == worldId) return cell;
    return nullptr;
  }
  bool CellLocked(int worldId) {
    CellWorldUi* cell = CellOf(worldId);
    EXPECT_NE(cell, nullptr);
    return cell && cell->transform().Find("Card/Lock")->gameObject().activeSelf();
  }
};

// Texts made in code follow a switch as the template's do; a name without a
// translation stays as written.
TEST_F(MenuWorldPopupTest, ALanguageSwitchRewritesTheShownMenuAtOnce) {
  Boot();
  game().engine().strings().SetLanguage("es");
  // No frame is stepped after the switch, so the labels must have been rewritten within
  // SetLanguage itself.
  EXPECT_EQ(TextAt(Path("GroupPlay/LevelBtn/Label")), "Nivel 1");
  EXPECT_EQ(TextAt(Path("GroupPlay/PlayBtn/Label")), "JUGAR");
  EXPECT_EQ(Title(), "Meadow");
  game().engine().strings().SetLanguage("en");
  EXPECT_EQ(TextAt(Path("GroupPlay/LevelBtn/Label")), "Level 1");
}

TEST_F(MenuWorldPopupTest, FreshInstallOpensOnWorldOneReadyToPlayLevelOne) {
  Boot();
  auto& data = GameData::Instance();
  EXPECT_TRUE(CanvasShown(kWorldMenu));
  EXPECT_FALSE(CanvasShown(kLevelMenu));
  EXPECT_EQ(data.CurrentScreen, TypeScreen::menu);
  ASSERT_EQ(data.TotalWorld.size(), 3u);
  EXPECT_EQ(data.CurrentWorld(), data.TotalWorld[0]);
  EXPECT_EQ(Title(), "Meadow");
  EXPECT_EQ(TextAt(Path("GroupPlay/LevelBtn/Label")), "Level 1");
  EXPECT_EQ(Offer(), "GroupPlay/PlayBtn");
  EXPECT_FALSE(Visible("PreviousBtn"));
  EXPECT_TRUE(Visible("NextBtn"));
  EXPECT_FALSE(CellLocked(1));
  // Three levels with three stars each make the 9.
  EXPECT_EQ(CellOf(1)->transform().Find("Card/Banner/Stars")->gameObject().GetComponent<Text>()->text(), "0/9");

  ASSERT_TRUE(Click(Path("GroupPlay/PlayBtn")));
  EXPECT_EQ(Count(MessageBroker::TypeName<ClickPlayMessage>()), 1);
  EXPECT_FALSE(CanvasShown(kWorldMenu));
  EXPECT_EQ(data.Lv().Value(), 1);
  EXPECT_EQ(data.CurrentMap(), &world(1).maps[0]);
  EXPECT_EQ(data.CurrentWorld(), data.TotalWorld[0]);
}

// A save the game could read but cannot write.
class ReadOnlyStore : public MemoryStore {
 public:
  // Reads and writes stay those of MemoryStore; only the answer about being read-only changes.
  // That lets the test put coins in while the game is told it cannot save.
  bool IsReadOnly() const override { return true; }
};

TEST_F(MenuWorldPopupTest, TellsThePlayerWhenProgressCannotBeSaved) {
  Boot();
  EXPECT_FALSE(Visible("SaveNotice"));

  ReadOnlyStore readOnly;
  readOnly.SetInt("Coin", 640);
  // The game data is reset before the new store is bound, so the second Boot builds its progress
  // from the read-only store and not from what the first one read.
  GameData::ResetForTests();
  GameStorage::BindStore(&readOnly);
  Boot();
  EXPECT_TRUE(Visible("SaveNotice"));
  EXPECT_NE(TextAt(Path("SaveNotice/Title")).find("cannot be saved"), std::string::npos);
  EXPECT_EQ(TextAt(Path("Coins/Amount")), "640") << "the saved progress is shown";
  // The store is a local of this test, so the game that uses it must go first and the binding must
  // be cleared before the store dies. The fixture's own reset of the game then finds nothing to
  // do.
  _game.reset();
  GameStorage::BindStore(nullptr);
}

TEST_F(MenuWorldPopupTest, BrowsingShowsEachWorldsStateAndEndsAtTheEdges) {
  Boot();
  ASSERT_TRUE(Click(Path("NextBtn")));
  EXPECT_FALSE(Click(Path("NextBtn"))) << "no browsing while the list moves";
  StepSeconds(0.5);
  EXPECT_EQ(Title(), "Cave");
  EXPECT_EQ(Offer(), "PlayLockBtn");
  // The label names the level just before the world's first one: 16 - 1 = 15 here, and 31 - 1 = 30
  // for the next world.
  EXPECT_EQ(TextAt(Path("PlayLockBtn/Label")), "You must unlock stage 15");
  EXPECT_TRUE(CellLocked(2));
  EXPECT_TRUE(Visible("PreviousBtn"));

  ASSERT_TRUE(Browse("NextBtn"));
  EXPECT_EQ(Title(), "Peak");
  EXPECT_EQ(TextAt(Path("PlayLockBtn/Label")), "You must unlock stage 30");
  EXPECT_FALSE(Visible("NextBtn"));
  EXPECT_FALSE(store().HasKey("first_curTime_chapter_3")) << "a locked world has no cool-down";

  ASSERT_TRUE(Browse("PreviousBtn"));
  ASSERT_TRUE(Browse("PreviousBtn"));
  EXPECT_EQ(Title(), "Meadow");
  EXPECT_FALSE(Visible("PreviousBtn"));
  EXPECT_EQ(Offer(), "GroupPlay/PlayBtn");
}

TEST_F(MenuWorldPopupTest, ASnappedDragMakesTheWorldInViewTheOneOnDisplay) {
  Boot();
  auto* list = Find(Path("Worlds"))->GetComponent<ScrollList>();
  // Puts the list straight at the third world without a button, so the menu must notice the change
  // of position by itself, within one frame.
  list->SetScrollPosition(list->CellStart(2));
  Step();
  EXPECT_EQ(worldMenu().DisplayedIndex(), 2);
  EXPECT_EQ(Title(), "Peak");
  EXPECT_FALSE(Visible("NextBtn"));
  EXPECT_EQ(Offer(), "PlayLockBtn");
}

TEST_F(MenuWorldPopupTest, WinningTheLastLevelOpensTheNextWorldAfterItsCoolDown) {
  Boot();
  auto& data = GameData::Instance();
  // Opened by hand so that the closing lines find level 3 as the newest open level of world 1.
  world(1).maps[2].Unlock().SetValue(true);
  CompleteWorldOne();
  EXPECT_TRUE(world(1).complete().Value());
  EXPECT_TRUE(world(2).unlock().Value());
  EXPECT_EQ(data.CurrentWorld(), data.TotalWorld[1]);
  EXPECT_EQ(data.HighestChapterId(), 2);
  EXPECT_FALSE(world(2).maps[0].Unlock().Value()) << "level 16 waits for the cool-down";

  Open();
  EXPECT_EQ(data.CurrentScreen, TypeScreen::menu);
  EXPECT_EQ(Title(), "Cave");
  EXPECT_EQ(Offer(), "AdsUnlockTimeBtn");
  EXPECT_EQ(TextAt(Path("AdsUnlockTimeBtn/Countdown/Time")), "10:00");
  // The showing stores the start of the wait. Boot has moved the clock by only one frame, a
  // sixtieth of a second, so in whole seconds it is still kStart.
  EXPECT_EQ(store().GetString("first_curTime_chapter_2", ""), kStart);
  EXPECT_TRUE(CellLocked(2));
  StepSeconds(1.0);
  EXPECT_EQ(TextAt(Path("AdsUnlockTimeBtn/Countdown/Time")), "09:59");

  // One second has been stepped already and one more follows: 1 + 598 + 1 = 600 seconds, the whole
  // ten minutes. The last second is stepped and not jumped, so the open menu gets frames in which
  // to notice the end.
  clock.Advance(598);  // time passes in the blink of a frame
  StepSeconds(1);
  EXPECT_EQ(Offer(), "GroupPlay/PlayBtn") << "the play controls appear while the menu is open";
  EXPECT_EQ(TextAt(Path("AdsUnlockTimeBtn/Countdown/Time")), "00:00");
  EXPECT_EQ(TextAt(Path("GroupPlay/LevelBtn/Label")), "Level 16");
  EXPECT_FALSE(CellLocked(2));
  ASSERT_TRUE(Click(Path("GroupPlay/PlayBtn")));
  EXPECT_EQ(data.Lv().Value(), 16);

  // Back on world 1 the newest open level there is its last one.
  Open();
  ASSERT_TRUE(Browse("PreviousBtn"));
  EXPECT_EQ(TextAt(Path("GroupPlay/LevelBtn/Label")), "Level 3");
}

TEST_F(MenuWorldPopupTest, ACompletedVideoSkipsTheWaitAndASkippedOneChangesNothing) {
  Boot();
  AdsManager::Instance().BindScene(&scene());
  AdsManager::Instance().Initialize();
  CompleteWorldOne();
  Open();
  ASSERT_EQ(Offer(), "AdsUnlockTimeBtn");

  ASSERT_TRUE(Click(Path("AdsUnlockTimeBtn")));
  StepSeconds(1);
  ASSERT_TRUE(Click("RewardedVideo/Skip"));
  StepSeconds(0.5);
  EXPECT_EQ(Offer(), "AdsUnlockTimeBtn");
  // The clock has moved on by now, so an unchanged start proves that skipping the video neither
  // ends the wait nor begins it anew.
  EXPECT_EQ(store().GetString("first_curTime_chapter_2", ""), kStart);

  ASSERT_TRUE(Click(Path("AdsUnlockTimeBtn")));
  // 330 frames, after which the video must offer its Close button; the first round left by Skip
  // after one second.
  StepSeconds(5.5);
  ASSERT_TRUE(Click("RewardedVideo/Close"));
  StepSeconds(0.5);
  EXPECT_EQ(Offer(), "GroupPlay/PlayBtn");
  EXPECT_TRUE(world(2).maps[0].Unlock().Value());
  EXPECT_EQ(TextAt(Path("GroupPlay/LevelBtn/Label")), "Level 16");
}

TEST_F(MenuWorldPopupTest, AnOpenedWorldWithAnUnreadableStartCountsDownFromNow) {
  store().SetInt("world_unlock_2", 1);
  store().SetInt("hightest_chapter_id_", 2);
  // February has no 31st, and the order of the parts differs from that of kStart, so no start can
  // be read from this. The wait must then begin at its full ten minutes.
  store().SetString("first_curTime_chapter_2", "31/02/2025");
  Boot();
  EXPECT_EQ(Title(), "Cave");
  EXPECT_EQ(Offer(), "AdsUnlockTimeBtn");
  EXPECT_EQ(TextAt(Path("AdsUnlockTimeBtn/Countdown/Time")), "10:00");
  // The jump alone uses up the 600 seconds; the two seconds after it give the menu frames to show
  // the change.
  clock.Advance(600);
  StepSeconds(2);
  EXPECT_EQ(Offer(), "GroupPlay/PlayBtn");
}

TEST_F(MenuWorldPopupTest, AWorldNotOpenedShowsTheLockWhateverItsCoolDownFlagSays) {
  store().SetInt("world_unlock_time_2", 1);  // a damaged save: cool-down done, world never opened
  Boot();
  ASSERT_TRUE(Browse("NextBtn"));
  EXPECT_EQ(Offer(), "PlayLockBtn");
}

// A world listed before its levels' maps ship counts its cool-down as any other, then
// shows as coming soon: locked, nothing to start, and no error.
TEST_F(MenuWorldPopupTest, AWorldWithoutItsMapsIsComingSoon) {
  // World 2 is open with its cool-down done, while world 3 is only open. The menu therefore starts
  // on world 3 and counts down first.
  for (const char* key : {"world_unlock_2", "world_unlock_time_2", "world_unlock_3"}) store().SetInt(key, 1);
  testing::LogCapture log;
  Boot();
  LevelsStillToCome(world(3));
  EXPECT_EQ(Title(), "Peak");
  EXPECT_EQ(Offer(), "AdsUnlockTimeBtn");
  // Ends the wait through its flag, without moving the clock by ten minutes.
  world(3).UnlockTime().SetValue(true);
  StepSeconds(0.5);
  EXPECT_EQ(Offer(), "PlayLockBtn");
  EXPECT_EQ(TextAt(Path("PlayLockBtn/Label")), "Coming soon");
  EXPECT_FALSE(Click(Path("GroupPlay/PlayBtn")));
  EXPECT_EQ(Count(MessageBroker::TypeName<ClickPlayMessage>()), 0);
  EXPECT_TRUE(CanvasShown(kWorldMenu));
  EXPECT_EQ(log.Text(LogLevel::Error), "");
  ASSERT_TRUE(Browse("PreviousBtn"));  // the worlds before it play as ever
  EXPECT_EQ(Offer(), "GroupPlay/PlayBtn");
  // The label is read although its button is hidden here: the text of world 3 must not stay behind
  // for the world before it.
  EXPECT_NE(TextAt(Path("PlayLockBtn/Label")), "Coming soon");
}

// --level picks the world of its level before the menu starts; the menu keeps it.
TEST_F(MenuWorldPopupTest, AWorldChosenBeforeTheMenuStartsStaysCurrent) {
  // Boot is not used because it also runs the first frame. The world has to be chosen between
  // loading the scene and that frame, in which the menu starts.
  ASSERT_TRUE(game().LoadScene("Scenes/Menus"));
  auto& data = GameData::Instance();
  data.SetCurrentWorld(data.TotalWorld[1]);
  data.Lv().SetValue(16);
  MessageBroker::Default().Publish(ClickPlayMessage{});
  Step();
  EXPECT_EQ(data.CurrentWorld(), data.TotalWorld[1]);
  EXPECT_FALSE(CanvasShown(kWorldMenu));
}

// --level, the win screen's next or a replay can still reach a level without a map.
TEST_F(MenuWorldPopupTest, ALevelWithoutAMapStartedElsewhereReturnsToTheMenu) {
  Boot();
  LevelsStillToCome(world(3));
  const std::string opened = MessageBroker::TypeName<MenuWorldPopup::Message>();
  GameData::Instance().Lv().SetValue(2);
  MessageBroker::Default().Publish(ClickPlayMessage{});
  // The control case: level 2 has its map, so the menu must stay hidden and its opening message
  // must not be sent.
  Step(2);
  EXPECT_FALSE(CanvasShown(kWorldMenu)) << "a level with its map is played";
  EXPECT_EQ(Count(opened), 0);

  for (bool next : {false, true}) {
    SCOPED_TRACE(next ? "next" : "click play");
    testing::LogCapture log;
    // The first round starts level 1031 by a click on play, the second reaches level 1032 by the
    // win screen's next, so both messages are covered.
    GameData::Instance().Lv().SetValue(world(3).maps[next ? 1 : 0].id);
    if (next) MessageBroker::Default().Publish(NextMessage{});
    else MessageBroker::Default().Publish(ClickPlayMessage{});
    Step();
    EXPECT_TRUE(CanvasShown(kWorldMenu));
    EXPECT_EQ(log.Text(LogLevel::Error), "") << "a level still to come is no fault";
    EXPECT_EQ(GameData::Instance().CurrentScreen, TypeScreen::menu);
    // Hidden by hand, so that in the next round a visible menu can only come from a new opening.
    // The count of 2 after the loop confirms one opening for each round.
    SetShownCanvas(false);
  }
  EXPECT_EQ(Count(opened), 2);
}

TEST_F(MenuWorldPopupTest, ATrialBallIsOfferedOnSomeShowingsOnceLevelFourIsReached) {
  Boot();
  auto& balls = BallDataManager::Instance();
  // Twenty showings, because an offer is not made on each one and a single showing without it
  // would prove little.
  for (int i = 0; i < 20; ++i) Open();
  EXPECT_FALSE(worldMenu().NewBallOffered()) << "no offer before level 4";
  EXPECT_EQ(balls.CurrentBallTrial(), nullptr);

  GameData::Instance().SetHighestLevelInChapter(4);
  int offers = 0;
  std::set<int> trialBalls;
  for (int i = 0; i < 100; ++i) {
    Open();
    if (!worldMenu().NewBallOffered()) {
      // A showing without an offer must also clear the trial ball, or the one from an earlier
      // showing would stay set.
      EXPECT_EQ(balls.CurrentBallTrial(), nullptr);
      EXPECT_EQ(Offer(), "GroupPlay/PlayBtn");
      continue;
    }
    ++offers;
    ASSERT_NE(balls.CurrentBallTrial(), nullptr);
    EXPECT_FALSE(balls.CurrentBallTrial()->unlock().Value());
    trialBalls.insert(balls.CurrentBallTrial()->Id());
    EXPECT_EQ(Offer(), "GroupPlay/TrialBtn GroupPlay/NoThanksBtn");
    auto* ball = CellOf(1)->transform().Find("Card/Ball")->gameObject().GetComponent<Image>();
    EXPECT_EQ(ball->sprite(), balls.CurrentBallTrial()->icon);
  }
  // Of 100 showings, 6 to 39 must bring an offer: it has to turn up, but stay the exception. More
  // than one ball id shows that the pick varies.
  EXPECT_GT(offers, 5);
  EXPECT_LT(offers, 40);
  EXPECT_GT(trialBalls.size(), 1u);

  // Declining plays with the picked ball; the shop picking one withdraws the offer.
  do Open();
  while (!worldMenu().NewBallOffered());
  MessageBroker::Default().Publish(MenuWorldPopup::MessageResetGroupBtn{});
  EXPECT_EQ(Offer(), "GroupPlay/PlayBtn");
  // The message has withdrawn the last offer, so a new one is needed before the button that
  // declines it can be pressed.
  do Open();
  while (!worldMenu().NewBallOffered());
  ASSERT_TRUE(Click(Path("GroupPlay/NoThanksBtn")));
  EXPECT_EQ(balls.CurrentBallTrial(), nullptr);
  EXPECT_EQ(Count(MessageBroker::TypeName<ClickPlayMessage>()), 1);

  // A trial ball has to be one still locked, so with all of them unlocked there is no ball left to
  // pick.
  for (auto& ball : balls.BallDatas()) ball->unlock().SetValue(true);
  for (int i = 0; i < 30; ++i) {
    Open();
    EXPECT_FALSE(worldMenu().NewBallOffered()) << "nothing left to try";
  }
}

TEST_F(MenuWorldPopupTest, ALevelStartedElsewhereHidesBothMenus) {
  Boot();
  EXPECT_EQ(GameData::Instance().CurrentWorld(), GameData::Instance().TotalWorld[0]);
  // Both steps are messages and no frame runs between them and the checks, so each menu must hide
  // itself as it receives ClickPlayMessage, without a button of its own being pressed.
  MessageBroker::Default().Publish(MenuLevelPopup::Message(false));
  MessageBroker::Default().Publish(ClickPlayMessage{});
  EXPECT_FALSE(CanvasShown(kWorldMenu));
  EXPECT_FALSE(CanvasShown(kLevelMenu));
}

}  // namespace
}  // namespace rb
