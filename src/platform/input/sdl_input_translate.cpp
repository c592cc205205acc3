/*
 * Translates single SDL events into InputEvent values and keeps no state between calls.
 * TranslateSdlEvent picks the case by event type, and the helpers map SDL's key, button and axis
 * codes to the game's enums or scale a finger's position. Anything without a counterpart gives no
 * event, so callers must check the result before using it.
 */
#include "platform/input/sdl_input_translate.h"

#include <SDL.h>

namespace rb {

namespace {

// The ranges rely on letters, digits and function keys being consecutive both in SDL's codes and
// in Key, so RB_KEYS must keep those runs unbroken. For example, SDLK_c is 2 past SDLK_a and gives
// Key::A + 2, which is Key::C.
Key TranslateKey(SDL_Keycode sym) {
  if (sym >= SDLK_a && sym <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (sym - SDLK_a));
  if (sym >= SDLK_0 && sym <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Num0) + (sym - SDLK_0));
  if (sym >= SDLK_F1 && sym <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::F1) + (sym - SDLK_F1));
  switch (sym) {
    case SDLK_SPACE: return Key::Space;
    case SDLK_RETURN: return Key::Return;
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_TAB: return Key::Tab;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_LSHIFT: return Key::LeftShift;
    case SDLK_RSHIFT: return Key::RightShift;
    case SDLK_LCTRL: return Key::LeftCtrl;
    case SDLK_RCTRL: return Key::RightCtrl;
    case SDLK_LALT: return Key::LeftAlt;
    case SDLK_RALT: return Key::RightAlt;
    default: return Key::Unknown;
  }
}

// Mapped by name rather than by cast, so PadButton can be reordered without regard to SDL's
// numbering. Buttons not listed give none.
std::optional<PadButton> TranslateButton(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return PadButton::A;
    case SDL_CONTROLLER_BUTTON_B: return PadButton::B;
    case SDL_CONTROLLER_BUTTON_X: return PadButton::X;
    case SDL_CONTROLLER_BUTTON_Y: return PadButton::Y;
    case SDL_CONTROLLER_BUTTON_BACK: return PadButton::Back;
    case SDL_CONTROLLER_BUTTON_START: return PadButton::Start;
    case SDL_CONTROLLER_BUTTON_GUIDE: return PadButton::Guide;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: return PadButton::LeftStick;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return PadButton::RightStick;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return PadButton::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return PadButton::RightShoulder;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadButton::DpadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadButton::DpadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadButton::DpadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadButton::DpadRight;
    default: return std::nullopt;
  }
}

// No sign is flipped for the y axes: SDL also reports up as negative, as PadAxis expects.
std::optional<PadAxis> TranslateAxis(Uint8 axis) {
  switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTX: return PadAxis::LeftX;
    case SDL_CONTROLLER_AXIS_LEFTY: return PadAxis::LeftY;
    case SDL_CONTROLLER_AXIS_RIGHTX: return PadAxis::RightX;
    case SDL_CONTROLLER_AXIS_RIGHTY: return PadAxis::RightY;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT: return PadAxis::TriggerLeft;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: return PadAxis::TriggerRight;
    default: return std::nullopt;
  }
}

// Scales a 0..1 position to logical pixels: (0.5, 0.25) on 1280x720 gives (640, 180). The finger
// id becomes the pointer id, which keeps several fingers apart.
InputEvent Finger(InputEventKind kind, const SDL_TouchFingerEvent& f, Vec2 logicalSize) {
  return InputEvent::Pointer(kind, {f.x * logicalSize.x, f.y * logicalSize.y}, InputDevice::Touch,
                             static_cast<std::int64_t>(f.fingerId));
}

}  // namespace

std::optional<InputEvent> TranslateSdlEvent(const SDL_Event& e, Vec2 logicalSize) {
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Touches also arrive as fingers; take them once.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      // Device and pointer id are left at their defaults, which mark the event as the mouse.
      return InputEvent::Pointer(
          e.type == SDL_MOUSEBUTTONDOWN ? InputEventKind::PointerDown : InputEventKind::PointerUp,
          {static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
      return InputEvent::Pointer(InputEventKind::PointerMove,
                                 {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
    case SDL_FINGERDOWN: return Finger(InputEventKind::PointerDown, e.tfinger, logicalSize);
    case SDL_FINGERMOTION: return Finger(InputEventKind::PointerMove, e.tfinger, logicalSize);
    case SDL_FINGERUP: return Finger(InputEventKind::PointerUp, e.tfinger, logicalSize);
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // SDL repeats the down event while a key is held; dropping these leaves one down per press.
      if (e.key.repeat) return std::nullopt;
      Key key = TranslateKey(e.key.keysym.sym);
      if (key == Key::Unknown) return std::nullopt;
      return InputEvent::KeyEvent(key, e.type == SDL_KEYDOWN);
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      auto button = TranslateButton(e.cbutton.button);
      if (!button) return std::nullopt;
      return InputEvent::PadButtonEvent(*button, e.type == SDL_CONTROLLERBUTTONDOWN, e.cbutton.which);
    }
    case SDL_CONTROLLERAXISMOTION: {
      auto axis = TranslateAxis(e.caxis.axis);
      if (!axis) return std::nullopt;
      // The raw value is a signed 16-bit number with one more step below zero than above, so each
      // side has its own divisor: -32768 gives exactly -1 and 32767 exactly 1. Triggers run from 0
      // up, so they give 0..1.
      float v = e.caxis.value < 0 ? e.caxis.value / 32768.f : e.caxis.value / 32767.f;
      return InputEvent::PadAxisEvent(*axis, v, e.caxis.which);
    }
    // For a removal, which holds the instance id, the same id that button and axis events carry,
    // so it names the right pad. For an arrival it is a device index instead, and that event is
    // not translated.
    case SDL_CONTROLLERDEVICEREMOVED: {
      InputEvent out;
      out.kind = InputEventKind::PadDisconnected;
      out.device = InputDevice::Gamepad;
      out.padId = e.cdevice.which;
      return out;
    }
    default: return std::nullopt;
  }
}

}  // namespace rb
