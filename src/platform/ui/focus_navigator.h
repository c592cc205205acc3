#pragma once

#include <array>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "core/subscription.h"
#include "platform/input/input_event.h"
#include "platform/scene/handle.h"
#include "platform/ui/rect.h"

namespace rb {

class Button;
class Canvas;
class RenderDevice;
class RenderSystem;
class Scene;

// Drives the menus with keys and pads: one button of the active canvas (the topmost
// shown, navigable canvas with a clickable button) has the focus. The arrows, d-pad
// and left stick move it to the nearest button that way, Return, Space and A press
// it, Escape and B press the canvas's cancel button. Lists scroll to keep it in
// view. The ring shows from the first key or pad press and hides when the pointer
// moves, so mouse and touch players never see it.
class FocusNavigator {
 public:
  enum class Direction { Left, Right, Up, Down };

  // Takes a key or pad event before gameplay; true when the menus used it (only
  // while a canvas is active).
  bool HandleButton(Scene& scene, const InputEvent& event);
  // A pointer moved or pressed: hides the ring.
  void OnPointer(const InputEvent& event);
  // Once a frame: keeps the focus on a button of the active canvas while the ring
  // shows, and repeats the move of a held arrow, d-pad direction or stick push.
  void Refresh(Scene& scene);

  // A held direction moves again after kRepeatDelay, then every kRepeatInterval (real seconds).
  static constexpr double kRepeatDelay = 0.4;
  static constexpr double kRepeatInterval = 0.1;

  // Draws the ring above the UI from now on.
  void AttachTo(RenderSystem& renderSystem);
  void DrawRing(RenderDevice& device) const;

  static Canvas* ActiveCanvas(const Scene& scene);
  // The clickable buttons a player can see on a canvas (scrolled-out cells left out).
  static std::vector<Button*> Buttons(const Canvas& canvas);
  // A button's bounds in logical screen pixels (origin top left, y down).
  static Rect ScreenBounds(const Button& button);

  // Hands the next key or pad button press to onPress instead of the menus (a
  // remapping screen asks for the key to use); it fires once.
  void CaptureNextPress(std::function<void(const InputEvent&)> onPress) { _capture = std::move(onPress); }
  void CancelCapture() { _capture = nullptr; }
  bool capturing() const { return static_cast<bool>(_capture); }

  Button* focused() const { return _focus.Get(); }
  bool ringShown() const { return _ringShown; }
  // Moves the focus; false when there is no button that way.
  bool Move(Scene& scene, Direction direction);
  bool Submit(Scene& scene);
  bool Cancel(Scene& scene);

 private:
  // The focus, made valid for the active canvas; null when no canvas is active.
  Button* EnsureFocus(Scene& scene);
  void SetFocus(Button* button);
  bool MoveWithin(Canvas& canvas, Button& from, Direction direction);
  bool ScrollToward(Button& from, Direction direction);
  bool HandleStick(Scene& scene, const InputEvent& event);

  Handle<Button> _focus;
  bool _ringShown = false;
  // Last focus of each canvas, restored when it comes back on top.
  std::vector<std::pair<Handle<Canvas>, Handle<Button>>> _remembered;
  // Stick pushed past the threshold: left, right, up, down.
  std::array<bool, 4> _stickHeld{};
  Subscription _overlay;
  std::function<void(const InputEvent&)> _capture;
  // The held direction and what holds it: a key, a pad button or the stick.
  struct Repeat {
    Direction direction;
    InputEventKind source;  // KeyDown, PadButtonDown or PadAxis
    Key key;
    PadButton padButton;
    double wait;
  };
  std::optional<Repeat> _repeat;
  void StartRepeat(Direction direction, const InputEvent& source);
  void StopRepeat(const InputEvent& release);
};

}  // namespace rb
