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
