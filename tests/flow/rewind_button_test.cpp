#include <gtest/gtest.h>

#include "flow/game_data.h"
#include "platform/engine/engine.h"
#include "platform/input/input_system.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "progress/assist_settings.h"
#include "support/headless_game.h"

namespace rb {
namespace {

// The touch controls' rewind is there only with the assist on, and holds the control a key does.
TEST(RewindButton, ShownWithTheAssistOnAndHoldsTheRewindWhilePressed) {
  GameData::ResetForTests();
  HeadlessGame game;
  ASSERT_TRUE(game.LoadScene("Scenes/Main"));
  game.Step();
  GameObject* button = game.scene().Find("Main/Controls/Rewind");
  ASSERT_TRUE(button);
  EXPECT_FALSE(button->activeSelf());
  AssistSettings::Rewind().SetValue(true);
  EXPECT_TRUE(button->activeSelf());

  // Pressed as a finger presses it (the menus cover the controls until a level runs).
  Button* press = button->GetComponent<Button>();
  ASSERT_TRUE(press);
  InputSystem& input = game.engine().input();
  press->onPointerDown().Emit();
  EXPECT_TRUE(input.ControlHeld("rewind"));
  press->onPointerUp().Emit();
  EXPECT_FALSE(input.ControlHeld("rewind"));

  press->onPointerDown().Emit();
  AssistSettings::Rewind().SetValue(false);
  EXPECT_FALSE(button->activeSelf());
  EXPECT_FALSE(input.ControlHeld("rewind")) << "switched off while held, it lets go";
  GameData::ResetForTests();
}

}  // namespace
}  // namespace rb
