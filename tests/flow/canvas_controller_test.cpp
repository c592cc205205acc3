/*
 * Checks the on-screen controls: how held input and clicks become button presses, what ends a
 * hold, and when the canvas, the magnet button and the magnet count change. Tests count presses
 * through subscriptions on a button's signals, drive input through the game object and publish
 * messages on the default broker. Button tests play a level first, because the canvas stays hidden
 * until then.
 */
#include "flow/canvas_controller.h"

#include <gtest/gtest.h>

#include "ball/magnet_gameplay_ui.h"
#include "flow/fixed_button.h"
#include "flow/flow_game.h"
#include "menus/menu_level_popup.h"
#include "menus/menu_world_popup.h"
#include "platform/store/key_value_store.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "progress/game_storage.h"
#include "progress/item.h"

namespace rb {
namespace {

void Publish(const auto& message) { MessageBroker::Default().Publish(message); }

class Controls : public ::testing::Test {
 protected:
  CanvasController& controls() { return *CanvasController::Singleton(); }
  // Reads the component's enabled flag, while the magnet button is judged by its object's active
  // state.
  bool CanvasShown() { return g.scene().Find("Game/Controls")->GetComponent<Canvas>()->enabled(); }
  bool MagnetShown() { return controls().BtnUseMagnet()->gameObject().activeSelf(); }
  FlowGame g;
};

TEST_F(Controls, HoldingAButtonRunsItsPressEveryFrame) {
  g.PlayLevel(1);
  int rolls = 0, downs = 0;
  Subscription roll = controls().BtnRight()->onPressed.Add([&] { ++rolls; });
  Subscription down = controls().BtnRight()->onDown.Add([&] { ++downs; });
  g.game.Hold("right");
  g.game.Step(10);
  // onPressed runs once for each of the ten frames held, onDown once for the whole hold.
  EXPECT_EQ(rolls, 10);
  EXPECT_EQ(downs, 1);
  g.game.Release("right");
  g.game.Step(5);
  EXPECT_EQ(rolls, 10);
}

TEST_F(Controls, ATouchOnTheButtonPressesAndReleasesIt) {
  g.PlayLevel(1);
  int downs = 0, ups = 0;
  Subscription down = controls().BtnJump()->onDown.Add([&] { ++downs; });
  Subscription up = controls().BtnJump()->onUp.Connect([&] { ++ups; });
  ASSERT_TRUE(g.game.Click("Game/Controls/Jump"));
  EXPECT_EQ(downs, 1);
  EXPECT_EQ(ups, 1);
  EXPECT_FALSE(controls().BtnJump()->Pressed);
  Publish(StopControlUiGameMessage(true));
  // Only the count matters here: with control stopped the click must not add a second press.
  g.game.Click("Game/Controls/Jump");
  EXPECT_EQ(downs, 1);
}

TEST_F(Controls, StoppingControlEndsAHoldUntilTheButtonIsTouchedAgain) {
  g.PlayLevel(1);
  int rolls = 0, ups = 0;
  Subscription roll = controls().BtnRight()->onPressed.Add([&] { ++rolls; });
  Subscription up = controls().BtnRight()->onUp.Connect([&] { ++ups; });
  g.game.Hold("right");
  g.game.Step(3);
  Publish(StopControlUiGameMessage(true));
  EXPECT_FALSE(CanvasShown());
  g.game.Step(3);
  // All three come from before the stop; the three frames after it add none.
  EXPECT_EQ(rolls, 3);
  // A release while blocked is ignored; the button is already let go.
  g.game.Release("right");
  EXPECT_EQ(ups, 0);
  // A hold begun while control is stopped does not count later either: after control returns,
  // rolls stays at 3 until a release and a new hold, whose two frames make it 5.
  g.game.Hold("right");
  Publish(StopControlUiGameMessage(false));
  EXPECT_TRUE(CanvasShown());
  g.game.Step(3);
  EXPECT_EQ(rolls, 3);
  g.game.Release("right");
  g.game.Hold("right");
  g.game.Step(2);
  EXPECT_EQ(rolls, 5);
}

// A key, pad or script hold that lasts through a revive, replay, next level or play
// does not push the new ball: the button waits for a fresh press, as a touch does.
TEST_F(Controls, LevelMessagesLetGoOfEveryButtonUntilItIsPressedAgain) {
  for (auto publish : std::vector<std::function<void()>>{[] { Publish(ReviveMessage(false)); },
                                                          [] { Publish(ReplayMessage{}); },
                                                          [] { Publish(NextMessage{}); },
                                                          [] { Publish(ClickPlayMessage{}); },
                                                          [] { Publish(CompleteAdsMessage{}); },
                                                          [] { Publish(MenuLevelPopup::Message(true)); }}) {
    // All the messages share one game, so each round starts a level again to undo what the last
    // message changed.
    g.PlayLevel(1);
    int rolls = 0;
    Subscription roll = controls().BtnLeft()->onPressed.Add([&] { ++rolls; });
    g.game.Hold("left");
    g.game.Hold("jump");
    // Without this check, a button that was never pressed would pass the two checks after the
    // message.
    ASSERT_TRUE(controls().BtnLeft()->Pressed);
    publish();
    EXPECT_FALSE(controls().BtnLeft()->Pressed);
    EXPECT_FALSE(controls().BtnJump()->Pressed);
    // Counting starts afresh, so only frames after the message can fail the test.
    rolls = 0;
    g.game.Step(3);
    EXPECT_FALSE(controls().BtnLeft()->Pressed) << "the key was never pressed again";
    EXPECT_EQ(rolls, 0);
    g.game.Release("left");
    g.game.Hold("left");
    g.game.Step(1);
    // A message may leave the button inactive, and then the new hold need not press it.
    EXPECT_TRUE(controls().BtnLeft()->Pressed || !controls().BtnLeft()->gameObject().activeInHierarchy());
    g.game.Release("left");
    // Jump is still held from the start of the round; letting it go makes the next round's hold a
    // fresh press.
    g.game.Release("jump");
    g.game.Step(2);
  }
}

TEST_F(Controls, CanvasShowsForALevelAndHidesForTheLevelSelectOnly) {
  g.game.Step();
  EXPECT_FALSE(CanvasShown());
  EXPECT_FALSE(controls().BtnUse()->gameObject().activeSelf());
  g.PlayLevel(1);
  EXPECT_TRUE(CanvasShown());
  // The world popup leaves the canvas as it was; only the level popup hides it.
  Publish(MenuWorldPopup::Message(true));
  EXPECT_TRUE(CanvasShown());
  Publish(MenuLevelPopup::Message(true));
  EXPECT_FALSE(CanvasShown());
}

TEST_F(Controls, MagnetButtonShowsAtALevelStartOnlyWhenOneIsOwned) {
  auto magnet = GameData::Instance().Magnet();
  ASSERT_NE(magnet, nullptr);
  g.PlayLevel(1);
  EXPECT_FALSE(MagnetShown());
  magnet->Amount().SetValue(2);
  // Gaining magnets in the middle of a level does not show the button; the stock of 2 counts from
  // the replay on.
  EXPECT_FALSE(MagnetShown());
  Publish(ReplayMessage{});
  EXPECT_TRUE(MagnetShown());
  Publish(MagnetGameplayUI::Message(true));
  EXPECT_FALSE(MagnetShown());
  g.game.Step(2);
  Publish(NextMessage{});
  EXPECT_TRUE(MagnetShown());
  EXPECT_FALSE(g.scene().Find("Game/Controls/MagnetIcon")->activeSelf());
}

TEST_F(Controls, MagnetCountFollowsTheStockAlsoWithoutALevel) {
  auto* text = g.scene().Find("Game/Controls/MagnetText")->GetComponent<Text>();
  EXPECT_EQ(text->text(), "0");
  GameData::Instance().Magnet()->Amount().SetValue(3);
  EXPECT_EQ(text->text(), "3");
  // The default of -1 tells a missing key from a stored count, so this proves that setting the
  // amount also writes it to the store.
  EXPECT_EQ(GameStorage::Store().GetInt("amount_item_Magnet", -1), 3);
}

}  // namespace
}  // namespace rb
