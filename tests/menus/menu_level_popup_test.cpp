/*
 * Checks the level menu through its real scene: what each cell shows, how browsing moves the
 * current world, and which cells start a level. The tests change the progress of fixture worlds
 * after Boot, open the menu by a click in the world menu or by a message, then read texts, sprites
 * and canvases. Starting a level is judged by the count of ClickPlayMessage. The fixture turns a
 * whole cell into one short string, so one comparison covers its number, stars and lock.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/message_broker.h"
#include "flow/level_messages.h"
#include "menu_game.h"
#include "menus/cell_level_ui.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace rb {
namespace {

class MenuLevelPopupTest : public testing::MenuTest {
 protected:
  static std::string Path(const std::string& part) { return std::string(kLevelMenu) + "/Panel/" + part; }
  void OpenFromWorldMenu() {
    ASSERT_TRUE(Click(std::string(kWorldMenu) + "/Panel/SelectLvBtn"));
    Step();
  }
  CellLevelUI& Cell(int index) { return *levelMenu().Cells().at(static_cast<std::size_t>(index)).Get(); }
  bool PartShown(int index, const char* part) { return Cell(index).transform().Find(part)->gameObject().activeSelf(); }
  // "lock", or the number and the stars as on/off: "2 ++-".
  std::string Looks(int index) {
    if (!Cell(index).gameObject().activeSelf()) return "hidden";
    if (PartShown(index, "Lock")) {
      // A lock drawn over a number or a first star gives a different text, so a comparison with
      // "lock" fails on a half-locked cell.
      bool bare = !PartShown(index, "Number") && !PartShown(index, "Star0");
      return bare ? "lock" : "lock with number or stars";
    }
    std::string out = Cell(index).transform().Find("Number")->gameObject().GetComponent<Text>()->text() + " ";
    for (const char* star : {"Star0", "Star1", "Star2"}) {
      auto* image = Cell(index).transform().Find(star)->gameObject().GetComponent<Image>();
      // A sprite that is neither of the menu's two stars becomes "?", so a wrong image fails the
      // comparison and is not taken for an unlit star.
      out += image->sprite() == levelMenu().onStar() ? "+" : image->sprite() == levelMenu().offStar() ? "-" : "?";
    }
    return out;
  }
};

TEST_F(MenuLevelPopupTest, OpensForTheWorldOnDisplayWithItsLevelsStarsAndLocks) {
  Boot();
  World& w = world(1);
  // SetStar takes the index of the highest star, not a count: 2 lights three stars and 0 lights
  // one. Level 3 is opened without a star, so the total is 3 + 1 + 0 = 4, out of 3 levels times 3
  // stars = 9.
  w.maps[0].SetStar(2);
  w.maps[1].Unlock().SetValue(true);
  w.maps[1].SetStar(0);
  w.maps[2].Unlock().SetValue(true);
  OpenFromWorldMenu();
  EXPECT_TRUE(CanvasShown(kLevelMenu));
  EXPECT_FALSE(CanvasShown(kWorldMenu));
  EXPECT_EQ(GameData::Instance().CurrentScreen, TypeScreen::selectLevel);
  EXPECT_EQ(Count(MessageBroker::TypeName<MenuLevelPopup::Message>()), 1);
  EXPECT_EQ(TextAt(Path("Title")), "Meadow");
  EXPECT_EQ(Find(Path("Island"))->GetComponent<Image>()->sprite().path, "Sprites/Worlds/chapter_1");
  EXPECT_EQ(TextAt(Path("Stars/Amount")), "4/9");  // three stars and one star
  ASSERT_EQ(levelMenu().Cells().size(), 15u);
  EXPECT_EQ(Looks(0), "1 +++");
  EXPECT_EQ(Looks(1), "2 +--");
  EXPECT_EQ(Looks(2), "3 ---");
  // The menu has 15 cells and this world three levels, so cells 3 to 14 must be switched off.
  for (int i = 3; i < 15; ++i) EXPECT_EQ(Looks(i), "hidden") << i;
  EXPECT_FALSE(Shown(Path("PreviousBtn")));
  EXPECT_TRUE(Shown(Path("NextBtn")));
}

TEST_F(MenuLevelPopupTest, ACellShowsItsBestTimeOnceOneIsKnown) {
  Boot();
  World& w = world(1);
  // 75 seconds must read as 1:15, one minute and 15 seconds.
  w.maps[0].RecordRun(2, 75);
  w.maps[1].Unlock().SetValue(true);
  w.maps[1].SetStar(1);  // stars from a save kept before times were
  w.maps[2].RecordRun(1, 30);  // a locked level shows nothing
  OpenFromWorldMenu();
  auto best = [&](int index) { return Cell(index).transform().Find("BestTime")->gameObject().GetComponent<Text>()->text(); };
  EXPECT_EQ(best(0), "1:15");
  EXPECT_EQ(best(1), "");
  EXPECT_EQ(best(2), "");
}

TEST_F(MenuLevelPopupTest, AnAssistedBestTimeIsMarked) {
  Boot();
  world(1).maps[0].RecordRun(2, 42, /*assisted=*/true);
  OpenFromWorldMenu();
  EXPECT_EQ(Cell(0).transform().Find("BestTime")->gameObject().GetComponent<Text>()->text(), "0:42 assisted");
}

TEST_F(MenuLevelPopupTest, BrowsingChangesTheCurrentWorldAndBackReturnsToTheMenu) {
  Boot();
  OpenFromWorldMenu();
  ASSERT_TRUE(Click(Path("NextBtn")));
  auto& data = GameData::Instance();
  EXPECT_EQ(data.CurrentWorld(), data.TotalWorld[1]);
  EXPECT_EQ(TextAt(Path("Title")), "Cave");
  EXPECT_EQ(TextAt(Path("Stars/Amount")), "0/9");
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Looks(i), "lock") << "a locked world shows every level locked";
  EXPECT_TRUE(Shown(Path("PreviousBtn")));
  ASSERT_TRUE(Click(Path("NextBtn")));
  EXPECT_EQ(TextAt(Path("Title")), "Peak");
  EXPECT_FALSE(Shown(Path("NextBtn")));
  // A cell carries the id of its level, not its place in the grid: the third world begins at level
  // 31.
  EXPECT_EQ(Cell(0).Level(), 31);

  ASSERT_TRUE(Click(Path("BackBtn")));
  EXPECT_FALSE(CanvasShown(kLevelMenu));
  EXPECT_TRUE(CanvasShown(kWorldMenu));
  EXPECT_EQ(TextAt(std::string(kWorldMenu) + "/Panel/Title"), "Meadow") << "the menu shows the newest open world";
  EXPECT_EQ(data.CurrentWorld(), data.TotalWorld[2]) << "browsing leaves the current world changed";
}

TEST_F(MenuLevelPopupTest, AnOpenLevelStartsAndALockedOneDoesNothing) {
  Boot();
  world(1).maps[1].Unlock().SetValue(true);
  OpenFromWorldMenu();
  const std::string play = MessageBroker::TypeName<ClickPlayMessage>();
  // Click reports true for a locked cell too, so the refusal shows only in the message count
  // staying at 0 and the menu staying open.
  ASSERT_TRUE(Cell(2).GetComponent<Button>()->Click());
  EXPECT_EQ(Count(play), 0);
  EXPECT_TRUE(CanvasShown(kLevelMenu));

  ASSERT_TRUE(Cell(1).GetComponent<Button>()->Click());
  EXPECT_EQ(Count(play), 1);
  EXPECT_FALSE(CanvasShown(kLevelMenu));
  auto& data = GameData::Instance();
  EXPECT_EQ(data.Lv().Value(), 2);
  EXPECT_EQ(data.CurrentMap(), &world(1).maps[1]);
  EXPECT_EQ(data.CurrentWorld(), data.TotalWorld[0]);
}

TEST_F(MenuLevelPopupTest, LevelsWithoutAMapShowLockedEvenWhenOpen) {
  // 1032 is the id the world's second level has once LevelsStillToCome has added 1000 to 32. The
  // flags are stored before Boot, as in a save the game starts from.
  for (const char* key : {"world_unlock_3", "world_unlock_time_3", "Unlock_Level_1032"}) store().SetInt(key, 1);
  Boot();
  LevelsStillToCome(world(3));
  // Set before the message is published: the menu opens on the current world, with no browsing in
  // between.
  GameData::Instance().SetCurrentWorld(GameData::Instance().TotalWorld[2]);
  MessageBroker::Default().Publish(MenuLevelPopup::Message(true));  // from a level's screen
  // Makes sure the level's own flag is open, so the lock expected next can come only from its map
  // not being there.
  ASSERT_TRUE(world(3).maps[0].Unlock().Value());
  EXPECT_EQ(Looks(0), "lock");
  EXPECT_EQ(Looks(1), "lock");
  Cell(0).Click();
  EXPECT_EQ(Count(MessageBroker::TypeName<ClickPlayMessage>()), 0);
  EXPECT_TRUE(CanvasShown(kLevelMenu));
  EXPECT_TRUE(Shown(Path("BackBtn")));
}

}  // namespace
}  // namespace rb
