/*
 * Fills in SDL events by hand and checks the InputEvent made from them, or that none is made for
 * key repeats and for mouse events SDL synthesises from touches. One SDL_Event is reused and reset
 * between kinds; it is a union, so leftover fields would be read as part of the next event.
 */
#include "platform/input/sdl_input_translate.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace rb {
namespace {

TEST(SdlInputTranslate, KeysMouseFingersAndPads) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = SDLK_e;
  auto key = TranslateSdlEvent(e);
  ASSERT_TRUE(key);
  EXPECT_EQ(key->kind, InputEventKind::KeyDown);
  EXPECT_EQ(key->key, Key::E);
  e.key.repeat = 1;
  EXPECT_FALSE(TranslateSdlEvent(e)) << "auto-repeat is not a new press";

  e = {};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = 300;
  e.button.y = 200;
  auto mouse = TranslateSdlEvent(e);
  ASSERT_TRUE(mouse);
  EXPECT_EQ(mouse->device, InputDevice::Mouse);
  EXPECT_EQ(mouse->position, Vec2(300, 200));
  e.button.which = SDL_TOUCH_MOUSEID;
  EXPECT_FALSE(TranslateSdlEvent(e)) << "touches come once, as fingers";

  e = {};
  e.type = SDL_FINGERUP;
  e.tfinger.fingerId = 4;
  e.tfinger.x = 0.5f;
  e.tfinger.y = 0.25f;
  auto finger = TranslateSdlEvent(e);
  ASSERT_TRUE(finger);
  EXPECT_EQ(finger->kind, InputEventKind::PointerUp);
  EXPECT_EQ(finger->device, InputDevice::Touch);
  EXPECT_EQ(finger->pointerId, 4);
  // SDL gives finger positions as fractions of the window, scaled here to 1280x720: 0.5 * 1280 =
  // 640 and 0.25 * 720 = 180.
  EXPECT_EQ(finger->position, Vec2(640, 180));

  e = {};
  e.type = SDL_CONTROLLERAXISMOTION;
  e.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
  e.caxis.value = -32768;
  auto axis = TranslateSdlEvent(e);
  ASSERT_TRUE(axis);
  EXPECT_EQ(axis->padAxis, PadAxis::LeftX);
  // The lowest 16-bit value must map to -1 itself, not slightly past it.
  EXPECT_FLOAT_EQ(axis->axisValue, -1);
}

}  // namespace
}  // namespace rb
