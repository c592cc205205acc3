#pragma once

#include <cstdint>

#include "core/vec.h"
#include "platform/input/gamepad.h"
#include "platform/input/key.h"

namespace rb {

enum class InputDevice { None, Touch, Mouse, Keyboard, Gamepad };

enum class InputEventKind {
  PointerDown, PointerMove, PointerUp,
  KeyDown, KeyUp,
  PadButtonDown, PadButtonUp, PadAxis,
  PadDisconnected,  // the pad's held buttons and axes are released
};

// The mouse is one pointer; each touch finger is another.
constexpr std::int64_t kMousePointerId = -1;

// One input event in our own terms, so nothing past the translation sees SDL.
struct InputEvent {
  InputEventKind kind = InputEventKind::PointerMove;
  InputDevice device = InputDevice::None;
  Vec2 position;                  // pointer events: logical screen pixels (1280x720), y down
  std::int64_t pointerId = kMousePointerId;
  Key key = Key::Unknown;         // key events
  int padId = 0;                  // pad events: which controller
  PadButton padButton = PadButton::A;
  PadAxis padAxis = PadAxis::LeftX;
  float axisValue = 0;            // PadAxis: -1..1

  static InputEvent Pointer(InputEventKind kind, Vec2 position, InputDevice device = InputDevice::Mouse,
                            std::int64_t pointerId = kMousePointerId) {
    InputEvent e;
    e.kind = kind;
    e.device = device;
    e.position = position;
    e.pointerId = pointerId;
    return e;
  }
  static InputEvent KeyEvent(Key key, bool down) {
    InputEvent e;
    e.kind = down ? InputEventKind::KeyDown : InputEventKind::KeyUp;
    e.device = InputDevice::Keyboard;
    e.key = key;
    return e;
  }
  static InputEvent PadButtonEvent(PadButton button, bool down, int padId = 0) {
    InputEvent e;
    e.kind = down ? InputEventKind::PadButtonDown : InputEventKind::PadButtonUp;
    e.device = InputDevice::Gamepad;
    e.padButton = button;
    e.padId = padId;
    return e;
  }
  static InputEvent PadAxisEvent(PadAxis axis, float value, int padId = 0) {
    InputEvent e;
    e.kind = InputEventKind::PadAxis;
    e.device = InputDevice::Gamepad;
    e.padAxis = axis;
    e.axisValue = value;
    e.padId = padId;
    return e;
  }

  bool IsPointer() const {
    return kind == InputEventKind::PointerDown || kind == InputEventKind::PointerMove ||
           kind == InputEventKind::PointerUp;
  }
};

}  // namespace rb
