/*
 * Starts level 1 of the real game headless and compares what the HUD widgets show with the amounts
 * held by GameData. The widgets are reached through the scene, named child paths and the canvas
 * singleton, and the magnet is set off by a held control instead of a direct call. GameData is
 * shared state, so it is reset before the game is built and again after the last check.
 */
#include <gtest/gtest.h>

#include "app/level_launcher.h"
#include "ball/life_gameplay_ui.h"
#include "ball/magnet_gameplay_ui.h"
#include "flow/canvas_controller.h"
#include "flow/fixed_button.h"
#include "flow/game_data.h"
#include "platform/scene/scene.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progress/item.h"
#include "support/headless_game.h"

namespace rb {
namespace {

// The shipped game scene shows the life stock and a running magnet in play, and
// the magnet button carries its picture; the health display shows the ball worn.
TEST(HudContent, ShowsTheLifeStockTheRunningMagnetAndTheMagnetButtonPicture) {
  GameData::ResetForTests();
  HeadlessGame game;
  ASSERT_TRUE(game.LoadScene("Scenes/Main"));
  Subscription start = StartLevelDirectly(game.scene(), 1);
  ASSERT_TRUE(start.IsActive());
  game.Step(30);

  auto* life = game.scene().FindFirst<LifeGameplayUi>();
  ASSERT_NE(life, nullptr) << "no life stock display in the scene";
  EXPECT_TRUE(life->gameObject().activeInHierarchy());
  auto* count = life->gameObject().GetComponentInChildren<Text>();
  ASSERT_NE(count, nullptr);
  auto lifeItem = GameData::Instance().Life();
  ASSERT_NE(lifeItem, nullptr);
  // The expected number is read from the life item, so a changed starting stock does not break the
  // test.
  EXPECT_EQ(count->text(), std::to_string(lifeItem->Amount().Value()));

  GameObject* ballIcon = game.scene().Find("Main/Health/BallIcon");
  ASSERT_NE(ballIcon, nullptr) << "the health display shows no ball";
  EXPECT_EQ(ballIcon->GetComponent<Image>()->sprite().path, "Sprites/Balls/Main_ball_01") << "the ball worn";

  auto* magnet = game.scene().FindFirst<MagnetGameplayUI>();
  ASSERT_NE(magnet, nullptr) << "no running-magnet display in the scene";
  EXPECT_FALSE(magnet->gameObject().activeInHierarchy()) << "shown before any magnet runs";

  FixedButton* button = CanvasController::Singleton()->BtnUseMagnet();
  ASSERT_NE(button, nullptr);
  Transform* picture = button->transform().Find("Picture");
  ASSERT_NE(picture, nullptr) << "the magnet button has no picture";
  EXPECT_TRUE(picture->gameObject().activeInHierarchy());

  auto magnetItem = GameData::Instance().Magnet();
  ASSERT_NE(magnetItem, nullptr);
  // One magnet is put in stock so that the press has something to spend. The control is held for
  // two frames and then released for two, so the game runs frames in both states before the
  // display is checked.
  magnetItem->Amount().SetValue(1);
  game.Hold("magnet");
  game.Step(2);
  game.Release("magnet");
  game.Step(2);
  EXPECT_TRUE(magnet->gameObject().activeInHierarchy()) << "a running magnet shows on the HUD";
  GameData::ResetForTests();
}

}  // namespace
}  // namespace rb
