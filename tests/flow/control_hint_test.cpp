/*
 * Checks that a sign's text follows the input bindings and the device last used. SignWord builds a
 * word with a text, a hint and an inactive picture child; each scene test then steps the game so
 * the hint can update them. Key labels come from the binding list, while a touch swaps the text
 * for the picture until a key event swaps it back.
 */
#include "flow/control_hint.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/input/input_event.h"
#include "platform/input/input_system.h"
#include "platform/render/text_renderer.h"
#include "platform/scene/resources.h"
#include "platform/scene/scene.h"
#include "support/headless_game.h"

namespace rb {
namespace {

GameObject* SignWord(HeadlessGame& game, const std::string& control) {
  // The control is spliced into the JSON unescaped, so it must contain no quotes or backslashes.
  auto definition = nlohmann::json::parse(R"({"name": "Word", "components": [
      {"type": "TextRenderer", "_text": "JUMP"}, {"type": "ControlHint", "_control": ")" + control + R"("}],
      "children": [{"name": "Picture", "active": false}]})");
  return game.engine().resources().InstantiateJson(game.scene(), definition, "test", nullptr, nullptr);
}

TEST(ControlHint, TheSignShowsTheBoundKey) {
  struct Case {
    const char* control;
    const char* shown;
  };
  // "fly" is bound to nothing, so the hint leaves the word's own text, JUMP, in place.
  for (Case c : {Case{"jump", "Space"}, Case{"use", "E"}, Case{"left", "Left"}, Case{"magnet", "M"},
                 Case{"fly", "JUMP"}}) {
    SCOPED_TRACE(c.control);
    HeadlessGame game;
    GameObject* word = SignWord(game, c.control);
    ASSERT_NE(word, nullptr);
    game.Step(1);
    EXPECT_EQ(word->GetComponent<TextRenderer>()->text(), c.shown);
  }
}

TEST(ControlHint, ReadsTheBindingsNotAFixedTable) {
  // With two keys bound the first one is shown: Num5 before E gives "5".
  InputSystem input({{"use", {Key::Num5, Key::E}, {}, StickDirection::None}, {"jump", {}, {PadButton::A}, StickDirection::None}});
  EXPECT_EQ(ControlHint::KeyLabel(input, "use"), "5");
  EXPECT_EQ(ControlHint::KeyLabel(input, "jump"), "") << "a pad-only control has no key to show";
}

TEST(ControlHint, ATouchShowsTheButtonPictureAndAKeyBringsTheKeyBack) {
  HeadlessGame game;
  GameObject* word = SignWord(game, "use");
  ASSERT_NE(word, nullptr);
  game.Step(1);
  auto* hint = word->GetComponent<ControlHint>();
  auto* text = word->GetComponent<TextRenderer>();
  GameObject& picture = word->transform().Find("Picture")->gameObject();
  EXPECT_FALSE(picture.activeSelf());
  auto& input = game.engine().input();
  // Mouse and touch send the same PointerDown kind at the same point, so only the device can make
  // the difference.
  input.Feed(InputEvent::Pointer(InputEventKind::PointerDown, {100, 100}, InputDevice::Mouse, 0));
  game.Step(1);
  EXPECT_FALSE(hint->showsPicture()) << "a mouse click is no touch";
  input.Feed(InputEvent::Pointer(InputEventKind::PointerDown, {100, 100}, InputDevice::Touch, 1));
  game.Step(1);
  EXPECT_TRUE(picture.activeSelf());
  EXPECT_FALSE(text->enabled());
  input.Feed(InputEvent::KeyEvent(Key::E, true));
  game.Step(1);
  EXPECT_FALSE(picture.activeSelf());
  EXPECT_TRUE(text->enabled());
  EXPECT_EQ(text->text(), "E");
}

}  // namespace
}  // namespace rb
