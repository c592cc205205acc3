#include "flow/fixed_button.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/scene/resources.h"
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
  button.ResetData();  // what a revive does to every button
  button.StopInteractUI(false);
  game.Step(2);
  EXPECT_FALSE(button.Pressed) << "a held key must not push the revived ball";
  game.Release("right");
  game.Hold("right");
  game.Step(1);
  EXPECT_TRUE(button.Pressed);
}

}  // namespace
}  // namespace rb
