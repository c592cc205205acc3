/*
 * Feeds raw input events to a canvas that carries TouchControlsVisibility and reads whether the
 * Image of a button below it is enabled. Each expectation is read after a Step, so the component
 * has had a frame to react. One case starts without a touch screen and goes through mouse, touch,
 * key and mouse again; the other has a touch screen from the start.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "flow/touch_controls_visibility.h"
#include "platform/input/input_event.h"
#include "platform/input/input_system.h"
#include "platform/ui/image.h"
#include "support/headless_game.h"

namespace rb {
namespace {

// A desktop never sees the hold buttons unless it is touched; after a touch the
// keys hide them again and the mouse brings them back.
TEST(TouchControlsVisibility, ShowOnlyOnceATouchWasSeen) {
  HeadlessGame game;
  GameObject& canvas = game.scene().CreateObject("Controls");
  canvas.AddComponent<TouchControlsVisibility>();
  GameObject& button = game.scene().CreateObject("Jump", &canvas.transform());
  auto& image = button.AddComponent<Image>();
  game.Step(1);
  EXPECT_FALSE(image.enabled()) << "hidden from the first frame";
  auto& input = game.engine().input();
  // No touch has been seen yet, so this press must leave the button hidden. The same mouse press
  // at the end, after a touch, must show it.
  input.Feed(InputEvent::Pointer(InputEventKind::PointerDown, {100, 100}, InputDevice::Mouse));
  input.Feed(InputEvent::Pointer(InputEventKind::PointerUp, {100, 100}, InputDevice::Mouse));
  game.Step(1);
  EXPECT_FALSE(image.enabled()) << "a mouse is not a touch";
  input.Feed(InputEvent::Pointer(InputEventKind::PointerDown, {100, 100}, InputDevice::Touch, 1));
  game.Step(1);
  EXPECT_TRUE(image.enabled());
  input.Feed(InputEvent::KeyEvent(Key::Space, true));
  game.Step(1);
  EXPECT_FALSE(image.enabled());
  input.Feed(InputEvent::Pointer(InputEventKind::PointerDown, {100, 100}, InputDevice::Mouse));
  game.Step(1);
  EXPECT_TRUE(image.enabled());
}

TEST(TouchControlsVisibility, ShowFromTheStartOnATouchScreen) {
  HeadlessGame game;
  // Set before the first frame, because the button must be enabled on that frame with no event
  // fed.
  game.engine().input().SetTouchScreenPresent(true);
  GameObject& canvas = game.scene().CreateObject("Controls");
  canvas.AddComponent<TouchControlsVisibility>();
  auto& image = game.scene().CreateObject("Jump", &canvas.transform()).AddComponent<Image>();
  game.Step(1);
  EXPECT_TRUE(image.enabled());
}

}  // namespace
}  // namespace rb
