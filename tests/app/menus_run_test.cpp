#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/replay.h"
#include "core/message_broker.h"
#include "flow/game_data.h"
#include "menus/cell_level_ui.h"
#include "menus/cell_selected_ball.h"
#include "platform/ui/button.h"
#include "platform/base/local_clock.h"
#include "platform/input/input_system.h"
#include "platform/store/key_value_store.h"
#include "progress/ball_data.h"
#include "progress/game_storage.h"
#include "progress/world.h"
#include "screens/popup_win.h"
#include "services/rewarded_video_overlay.h"
#include "support/headless_game.h"

namespace rb {
namespace {

std::string PathOf(GameObject& object) {
  std::string path = object.name;
  for (Transform* t = object.transform().parent(); t; t = t->parent()) path = t->gameObject().name + "/" + path;
  return path;
}

// A player's first session, through the menus only: play from the world menu,
// pick a level in the level select, buy a skin with the coins won, and watch a
// video that shortens the next world's cool-down.
class MenusRun : public ::testing::Test {
 protected:
  void SetUp() override {
    _clock.Set(*ParseLocalDateTime("2025-01-01 09:00:00"));
    LocalClock::Set(&_clock);
    // World 2 opened with its 600 s cool-down just started, as when world 1 is completed.
    auto& store = GameStorage::Store();
    store.SetInt("world_unlock_2", 1);
    store.SetInt("world_unlock_time_2", 0);
    store.SetString("first_curTime_chapter_2", FormatLocalDateTime(LocalClock::Now()));
    ASSERT_TRUE(game.LoadScene("Scenes/Main"));
    Step(10);
  }
  void TearDown() override { LocalClock::Set(nullptr); }

  void Step(int frames) {
    for (int i = 0; i < frames; ++i) {
      game.engine().input().BeginFrame();
      game.engine().Frame(Time::kHeadlessFrame);
      _clock.Advance(Time::kHeadlessFrame);
    }
  }
  void StepSeconds(double s) { Step(static_cast<int>(s * 60 + 0.5)); }
  void Click(const std::string& path) {
    ASSERT_TRUE(game.Click(path)) << "cannot click " << path;
    Step(2);
  }
  // Cells of a list share their names, so they are clicked by their button.
  void Click(GameObject& object) {
    auto* button = object.GetComponent<Button>();
    ASSERT_TRUE(button && button->IsClickable()) << "cannot click " << PathOf(object);
    button->Click();
    Step(2);
  }
  // Plays the level's recorded solution from its start until the win screen opens.
  void WinWithSolution(int level) {
    Replay replay;
    std::string error;
    auto file = std::filesystem::path(RB_CONTENT_DIR) / "Solutions" / ("map_" + std::to_string(level) + ".json");
    ASSERT_TRUE(replay.Load(file.string(), error)) << error;
    const std::string win = MessageBroker::TypeName<PopupWin::Message>();
    int wins = game.CountMessages(win);
    for (long frame = 0; frame <= replay.LastFrame() + 300 && game.CountMessages(win) == wins; ++frame) {
      for (const auto& c : replay.ChangesAt(frame)) game.engine().input().SetControlOverride(c.control, c.held);
      Step(1);
    }
    game.engine().input().ClearControlOverrides();
    ASSERT_GT(game.CountMessages(win), wins) << "level " << level << " was not won";
    StepSeconds(4.5);  // the win screen's buttons appear after 4 s
  }
  TypeScreen Screen() const { return GameData::Instance().CurrentScreen; }

  HeadlessGame game;
  VirtualLocalClock _clock;
};

TEST_F(MenusRun, PlayLevelSelectShopAndACoolDownVideo) {
  EXPECT_EQ(Screen(), TypeScreen::menu) << "the game opens on the world menu";
  // It shows the newest open world, still cooling down; world 1 is one step back.
  Click("Main/MenuWorldPopup/Panel/PreviousBtn");
  StepSeconds(1);

  Click("Main/MenuWorldPopup/Panel/GroupPlay/PlayBtn");
  EXPECT_EQ(GameData::Instance().Lv().Value(), 1);
  WinWithSolution(1);
  EXPECT_EQ(Screen(), TypeScreen::win);
  int afterFirst = GameData::Instance().Coin().Value();
  EXPECT_GT(afterFirst, 0);

  // The win screen's menu button leads to the level select; level 2 is open now.
  Click("Main/PopupWin/Panel/Menu");
  EXPECT_EQ(Screen(), TypeScreen::selectLevel);
  CellLevelUI* cell2 = nullptr;
  for (auto* cell : game.scene().FindAll<CellLevelUI>())
    if (cell->Level() == 2 && cell->gameObject().activeInHierarchy()) cell2 = cell;
  ASSERT_NE(cell2, nullptr);
  ASSERT_TRUE(cell2->Playable());
  Click(cell2->gameObject());
  EXPECT_EQ(GameData::Instance().Lv().Value(), 2);
  WinWithSolution(2);
  int coins = GameData::Instance().Coin().Value();
  EXPECT_GT(coins, afterFirst);

  // Back to the world menu and into the ball shop: buy the cheapest skin the coins pay for.
  Click("Main/PopupWin/Panel/Menu");
  Click("Main/MenuLevelPopup/Panel/BackBtn");
  EXPECT_EQ(Screen(), TypeScreen::menu);
  Click("Main/MenuWorldPopup/Panel/BallBtn");
  EXPECT_EQ(Screen(), TypeScreen::shop);
  CellSelectedBall* affordable = nullptr;
  std::string seen;
  for (auto* cell : game.scene().FindAll<CellSelectedBall>()) {
    if (cell->ballData()) seen += " " + std::to_string(cell->ballData()->Price()) + (cell->gameObject().activeInHierarchy() ? "" : "(hidden)");
    auto& ball = cell->ballData();
    if (!ball || ball->unlock().Value() || ball->Price() <= 0 || ball->Price() > coins) continue;
    if (!cell->gameObject().activeInHierarchy()) continue;
    if (!affordable || ball->Price() < affordable->ballData()->Price()) affordable = cell;
  }
  ASSERT_NE(affordable, nullptr) << "no skin costs " << coins << " coins or less:" << seen;
  auto bought = affordable->ballData();
  Transform* buy = affordable->transform().Find("Coin");
  ASSERT_NE(buy, nullptr);
  Click(buy->gameObject());
  EXPECT_TRUE(bought->unlock().Value());
  EXPECT_EQ(GameData::Instance().Coin().Value(), coins - bought->Price());
  Click("Main/PopupSelectedBall/Panel/Close");

  // World 2 is cooling down; one video ends the 600 s. Browse from world 1 to it.
  for (int i = 0; i < 3 && game.scene().Find("Main/MenuWorldPopup/Panel/PreviousBtn")->activeInHierarchy(); ++i) {
    Click("Main/MenuWorldPopup/Panel/PreviousBtn");
    StepSeconds(1);
  }
  Click("Main/MenuWorldPopup/Panel/NextBtn");
  StepSeconds(1);
  Click("Main/MenuWorldPopup/Panel/AdsUnlockTimeBtn");
  auto* overlay = game.scene().FindFirst<RewardedVideoOverlay>();
  ASSERT_NE(overlay, nullptr) << "the video overlay opens";
  StepSeconds(6);
  Transform* close = overlay->transform().Find("Close");
  ASSERT_NE(close, nullptr);
  Click(close->gameObject());
  StepSeconds(1);
  std::shared_ptr<World> world2;
  for (auto& w : GameData::Instance().TotalWorld)
    if (w && w->id == 2) world2 = w;
  ASSERT_TRUE(world2);
  EXPECT_TRUE(world2->UnlockTime().Value()) << "the video shortened the 600 s cool-down to nothing";
}

}  // namespace
}  // namespace rb
