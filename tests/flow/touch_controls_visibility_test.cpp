#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "flow/touch_controls_visibility.h"
#include "platform/input/input_event.h"
#include "platform/input/input_system.h"
#include "platform/ui/image.h"
#include "support/headless_game.h"

namespace rb {
namespace {

TEST(TouchControlsVisibility, KeysHideTheButtonPicturesAndATouchBringsThemBack) {
  HeadlessGame game;
  GameObject& canvas = game.scene().CreateObject("Controls");
  canvas.AddComponent<TouchControlsVisibility>();
  GameObject& button = game.scene().CreateObject("Jump", &canvas.transform());
  auto& image = button.AddComponent<Image>();
  game.Step(1);
  auto& input = game.engine().input();
  input.Feed(InputEvent::KeyEvent(Key::Space, true));
  game.Step(1);
  EXPECT_FALSE(image.enabled());
  input.Feed(InputEvent::Pointer(InputEventKind::PointerDown, {100, 100}, InputDevice::Touch, 1));
  game.Step(1);
  EXPECT_TRUE(image.enabled());
}

}  // namespace
}  // namespace rb

#include "flow/fixed_button.h"
#include "platform/scene/resources.h"

namespace rb {
namespace {

TEST(FixedButton, AKeyStillHeldAfterAResetHoldsTheButtonAgain) {
  HeadlessGame game;
  auto definition = nlohmann::json::parse(R"({"name": "Right", "components": [{"type": "FixedButton", "_control": "right"}]})");
  GameObject* object = game.engine().resources().InstantiateJson(game.scene(), definition, "test", nullptr, nullptr);
  ASSERT_NE(object, nullptr);
  auto& button = *object->GetComponent<FixedButton>();
  game.Step(1);
  game.Hold("right");
  game.Step(1);
  ASSERT_TRUE(button.Pressed);
  button.ResetData();  // what a revive does to every button
  button.StopInteractUI(false);
  game.Step(1);
  EXPECT_TRUE(button.Pressed) << "the player never let go of the key";
  game.Release("right");
  game.Step(1);
  EXPECT_FALSE(button.Pressed);
}

}  // namespace
}  // namespace rb
