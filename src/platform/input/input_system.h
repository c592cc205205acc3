#pragma once

#include <array>
#include <bitset>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/signal.h"
#include "core/vec.h"
#include "platform/input/control_binding.h"
#include "platform/input/input_event.h"

union SDL_Event;

namespace rb {

class SdlGamepads;

// Keyboard, pointer and gamepad state, and the named controls of the game.
// The engine owns it and registers it as a scene service. Each frame it calls
// BeginFrame, then HandleEvent (or Feed) for every event of the frame.
class InputSystem {
 public:
  explicit InputSystem(std::vector<ControlBinding> bindings = DefaultControlBindings());
  ~InputSystem();
  InputSystem(const InputSystem&) = delete;
  InputSystem& operator=(const InputSystem&) = delete;

  // Clears the per-frame down/up flags of keys, the pointer and controls.
  void BeginFrame();
  // Translates an SDL event (opening and closing controllers as they come) and feeds it.
  void HandleEvent(const SDL_Event& event);
  // Takes one event. Pointer events go to the interceptor first (the UI); a pointer
  // press it consumes is not seen here, and neither are its moves and release.
  void Feed(const InputEvent& event);
  // Sees pointer events before gameplay; returns true to consume one. Null clears it.
  void SetPointerInterceptor(std::function<bool(const InputEvent&)> interceptor);
  // Sees key and pad presses (and stick moves) before gameplay, as the UI's menus
  // do; a consumed key or button press, and its release, never reach the controls.
  // It hears the releases of the presses it took (its answer does not matter), and
  // stick moves always reach the controls too. Null clears it.
  void SetButtonInterceptor(std::function<bool(const InputEvent&)> interceptor);

  // Keyboard: held now, went down this frame, went up this frame.
  bool GetKey(Key key) const { return _keys[Index(key)]; }
  bool GetKeyDown(Key key) const { return _keysDown[Index(key)]; }
  bool GetKeyUp(Key key) const { return _keysUp[Index(key)]; }

  // The primary pointer (the mouse, or the first finger down), in logical screen pixels.
  Vec2 PointerPosition() const { return _pointerPosition; }
  bool PointerDown() const { return _pointerHeld; }
  bool PointerPressedThisFrame() const { return _pointerPressed; }
  // A press began this frame, also one the UI took (a tap on a screen's panel).
  bool PointerTappedThisFrame() const { return _pointerTapped; }
  bool PointerReleasedThisFrame() const { return _pointerReleased; }

  // Any connected pad.
  bool GetPadButton(PadButton button) const;
  // The value furthest from rest over the pads, -1..1.
  float GetPadAxis(PadAxis axis) const;

  // Named controls ("left", "right", "jump", "use", "magnet"). Unknown names read false.
  bool ControlHeld(const std::string& name) const;
  bool ControlPressedThisFrame(const std::string& name) const;
  bool ControlReleasedThisFrame(const std::string& name) const;
  // Fires as soon as a control's held state changes: (name, held).
  Signal<const std::string&, bool>& onControlChanged() { return _onControlChanged; }
  // Pins a control's held state, whatever the devices say (replays, scripts); false
  // when there is no control of that name. ClearControlOverride hands it back.
  bool SetControlOverride(const std::string& name, bool held);
  void ClearControlOverride(const std::string& name);
  void ClearControlOverrides();
  // Every control's override by name (none: the devices decide), to put back with
  // SetControlOverrides after a stretch driven by overrides of its own.
  std::map<std::string, std::optional<bool>> ControlOverrides() const;
  void SetControlOverrides(const std::map<std::string, std::optional<bool>>& overrides);
  std::vector<std::string> ControlNames() const;
  const std::vector<ControlBinding>& bindings() const { return _bindings; }
  // Replaces what holds each control; controls keep their names and held state
  // until the devices say otherwise. Names must match the current bindings.
  void SetBindings(std::vector<ControlBinding> bindings);

  // Whether the machine has a touch screen (the window path asks SDL at start).
  bool touchScreenPresent() const { return _touchScreenPresent; }
  void SetTouchScreenPresent(bool present) { _touchScreenPresent = present; }

  // Whether the game's window has the focus (false while minimised). Headless runs
  // are always focused unless told otherwise.
  bool windowFocused() const { return _windowFocused; }
  void SetWindowFocused(bool focused);
  Signal<bool>& onWindowFocusChanged() { return _onWindowFocusChanged; }

  // A key, pad button, pointer or control is held, or a stick is pushed: what reads
  // them may act every frame with no new event, so an idle loop must not sleep.
  bool AnythingHeld() const;

  // The device of the last press (pointer down, key, pad button or stick push).
  InputDevice LastInputDevice() const { return _lastDevice; }
  Signal<InputDevice>& onLastInputDeviceChanged() { return _onLastDeviceChanged; }

 private:
  struct PadState {
    std::bitset<kPadButtonCount> buttons;
    std::array<float, kPadAxisCount> axes{};
  };
  struct ControlState {
    bool held = false;
    bool pressed = false;
    bool released = false;
    std::optional<bool> override;
  };
  static int Index(Key key) {
    int i = static_cast<int>(key);
    return i >= 0 && i < kKeyCount ? i : 0;
  }
  void NoteDevice(InputDevice device);
  void FeedPointer(const InputEvent& event);
  // True when the button interceptor took this press or the release of one it took.
  bool Intercepted(const InputEvent& event);
  bool DeviceHolds(const ControlBinding& binding) const;
  void RefreshControls();
  const ControlState* FindControl(const std::string& name) const;

  std::vector<ControlBinding> _bindings;
  std::vector<ControlState> _controls;  // parallel to _bindings
  std::bitset<kKeyCount> _keys, _keysDown, _keysUp;
  std::map<int, PadState> _pads;
  Vec2 _pointerPosition;
  std::optional<std::int64_t> _primaryPointer;  // the pointer id holding the primary press
  bool _pointerHeld = false, _pointerPressed = false, _pointerReleased = false;
  bool _pointerTapped = false;
  std::set<std::int64_t> _interceptedPointers;  // presses the interceptor took
  std::function<bool(const InputEvent&)> _interceptor;
  std::function<bool(const InputEvent&)> _buttonInterceptor;
  std::bitset<kKeyCount> _interceptedKeys;
  std::map<int, std::bitset<kPadButtonCount>> _interceptedPadButtons;
  bool _windowFocused = true;
  bool _touchScreenPresent = false;
  Signal<bool> _onWindowFocusChanged;
  InputDevice _lastDevice = InputDevice::None;
  Signal<const std::string&, bool> _onControlChanged;
  Signal<InputDevice> _onLastDeviceChanged;
  std::unique_ptr<SdlGamepads> _sdlPads;
};

}  // namespace rb
