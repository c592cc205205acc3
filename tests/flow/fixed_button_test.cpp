/*
 * Drives on-screen buttons by held controls and by direct TouchDown and TouchUp calls, and checks
 * when Pressed is set. Keys reach a button only through a game step, while touches take effect at
 * once. With tap-to-roll on, a tap on a roll button latches it until the next tap or a reset; keys
 * and buttons that don't roll keep plain hold behaviour. A touch also holds the button's control
 * in the input system, so both views must agree.
 */
#include "flow/fixed_button.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "flow/game_data.h"
#include "platform/input/input_system.h"
#include "platform/scene/resources.h"
#include "progress/assist_settings.h"
#include "support/headless_game.h"

namespace rb {
namespace {

TEST(FixedButton, AKeyStillHeldAfterAResetNeedsAFreshPress) {
  HeadlessGame game;
  auto definition = nlohmann::json::parse(R"({"name": "Right", "components": [{"type": "FixedButton", "_control": "right"}]})");
  GameObject* object = game.engine().resources().InstantiateJson(game.scene(), definition, "test", nullptr, nullptr);
  ASSERT_NE(object, nullptr);
  auto& button = *object->GetComponent<FixedButton>();
  game.Step(1);
  game.Hold("right");
  game.Step(1);
  ASSERT_TRUE(button.Pressed);
  // The key is never released before this reset, so the two steps below would press the button
  // again if the held state alone were enough.
  button.ResetData();  // what a revive does to every button
  button.StopInteractUI(false);
  game.Step(2);
  EXPECT_FALSE(button.Pressed) << "a held key must not push the revived ball";
  // Release and hold with no step between still count as a fresh press in the next frame.
  game.Release("right");
  game.Hold("right");
  game.Step(1);
  EXPECT_TRUE(button.Pressed);
}

// Two roll buttons and jump under one parent, as on the controls canvas.
TEST(FixedButton, TapToRollLatchesARollButtonUntilTheNextTap) {
  // GameData is a shared instance, so it is reset before the game is built and again at the end.
  GameData::ResetForTests();
  HeadlessGame game;
  auto definition = nlohmann::json::parse(R"({"name": "Controls", "children": [
    {"name": "Left", "components": [{"type": "FixedButton", "_control": "left", "_roll": true}]},
    {"name": "Right", "components": [{"type": "FixedButton", "_control": "right", "_roll": true}]},
    {"name": "Jump", "components": [{"type": "FixedButton", "_control": "jump"}]}]})");
  GameObject* root = game.engine().resources().InstantiateJson(game.scene(), definition, "test", nullptr, nullptr);
  ASSERT_NE(root, nullptr);
  auto button = [&](const char* name) { return root->transform().Find(name)->gameObject().GetComponent<FixedButton>(); };
  FixedButton& left = *button("Left");
  FixedButton& right = *button("Right");
  FixedButton& jump = *button("Jump");
  // A whole tap happens between frames, so what Pressed reads afterwards is a latch and not a
  // finger still down.
  auto tap = [](FixedButton& b) {
    b.TouchDown();
    b.TouchUp();
  };
  tap(left);
  EXPECT_FALSE(left.Pressed) << "off by default: a tap is a short hold";
  AssistSettings::TapToRoll().SetValue(true);
  tap(left);
  EXPECT_TRUE(left.Pressed) << "the first tap starts rolling";
  // The left button is still latched here. Latching right has to release it, or both directions
  // would be pressed together.
  tap(right);
  EXPECT_TRUE(right.Pressed);
  EXPECT_FALSE(left.Pressed) << "rolling one way ends rolling the other";
  tap(right);
  EXPECT_FALSE(right.Pressed) << "the next tap stops";
  tap(jump);
  EXPECT_FALSE(jump.Pressed) << "jump is no roll button";
  // Tap-to-roll is still on. A key press and release through the same control must not latch, so
  // left ends up released after the second step.
  game.Hold("left");
  game.Step(1);
  game.Release("left");
  game.Step(1);
  EXPECT_FALSE(left.Pressed) << "keys still hold";
  GameData::ResetForTests();
}

// A touch holds the button's control as its key does, so recordings and rewinds see it; a
// latch a reset let go of presses again at the next tap.
TEST(FixedButton, ATouchHoldsItsControl) {
  GameData::ResetForTests();
  HeadlessGame game;
  auto definition = nlohmann::json::parse(R"({"name": "Controls", "children": [
    {"name": "Right", "components": [{"type": "FixedButton", "_control": "right", "_roll": true}]}]})");
  GameObject* root = game.engine().resources().InstantiateJson(game.scene(), definition, "test", nullptr, nullptr);
  ASSERT_NE(root, nullptr);
  FixedButton& right = *root->transform().Find("Right")->gameObject().GetComponent<FixedButton>();
  InputSystem& input = game.engine().input();
  right.TouchDown();
  EXPECT_TRUE(right.Pressed);
  EXPECT_TRUE(input.ControlHeld("right"));
  right.TouchUp();
  EXPECT_FALSE(right.Pressed);
  EXPECT_FALSE(input.ControlHeld("right"));

  AssistSettings::TapToRoll().SetValue(true);
  right.TouchDown();
  right.TouchUp();
  EXPECT_TRUE(input.ControlHeld("right")) << "latched";
  // The reset must drop the latch and the held control together; otherwise the input system would
  // go on reporting "right" as held.
  right.ResetData();  // a revive
  EXPECT_FALSE(right.Pressed);
  EXPECT_FALSE(input.ControlHeld("right"));
  // Had the latch survived the reset, this tap would count as the second one and stop the roll
  // instead of starting it.
  right.TouchDown();
  right.TouchUp();
  EXPECT_TRUE(right.Pressed) << "the next tap rolls again";
  GameData::ResetForTests();
}

}  // namespace
}  // namespace rb
