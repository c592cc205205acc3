/*
 * Checks that the chosen button size and opacity reach buttons that join the look's hierarchy
 * after its first frame. One button is created directly under the root and another is created
 * outside and then moved in, so both ways of joining are covered.
 */
#include "flow/hold_button_look.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "flow/game_data.h"
#include "platform/scene/resources.h"
#include "platform/ui/image.h"
#include "progress/assist_settings.h"
#include "support/headless_game.h"

namespace rb {
namespace {

// The look keeps the buttons it found between frames: one added later, or moved in
// from elsewhere, must take the chosen look too.
TEST(HoldButtonLook, ButtonsAddedOrMovedInLaterTakeTheChosenLook) {
  // Both resets come before the game is built, so size and opacity start from their defaults.
  GameData::ResetForTests();
  AssistSettings::ResetForTests();
  HeadlessGame game;
  auto& resources = game.engine().resources();
  auto controls = nlohmann::json::parse(R"({"name": "Controls", "components": [{"type": "HoldButtonLook"}],
    "children": [{"name": "Jump", "components": [{"type": "FixedButton", "_control": "jump"}, {"type": "Image"}]}]})");
  GameObject* root = resources.InstantiateJson(game.scene(), controls, "test", nullptr, nullptr);
  ASSERT_NE(root, nullptr);
  AssistSettings::ButtonSize().SetValue(150);
  AssistSettings::ButtonOpacity().SetValue(50);
  // Lets the look find the jump button first. Without this frame the later buttons would simply be
  // part of its first search.
  game.Step(1);

  auto button = nlohmann::json::parse(
      R"({"name": "Right", "components": [{"type": "FixedButton", "_control": "right"}, {"type": "Image"}]})");
  GameObject* added = resources.InstantiateJson(game.scene(), button, "test", &root->transform(), nullptr);
  GameObject* moved = resources.InstantiateJson(game.scene(), button, "test", nullptr, nullptr);
  ASSERT_NE(added, nullptr);
  ASSERT_NE(moved, nullptr);
  // Reparenting creates no object, so a look that only noticed new objects would miss this one.
  moved->transform().SetParent(&root->transform(), false);
  game.Step(1);
  for (GameObject* b : {added, moved}) {
    // The settings are percentages: 150 becomes a scale of 1.5 and 50 an opacity of 0.5.
    EXPECT_FLOAT_EQ(b->transform().localScale().x, 1.5f) << b->name;
    EXPECT_FLOAT_EQ(b->GetComponent<Image>()->opacity(), 0.5f) << b->name;
  }
  AssistSettings::ResetForTests();
}

}  // namespace
}  // namespace rb
