/*
 * Turns a stream of input events into state that can be polled: keys, one primary pointer, pads
 * and named controls. Feed sends pointer events to FeedPointer and offers the rest to the button
 * interceptor through Intercepted; what is not taken changes the raw state, and RefreshControls
 * then works out the controls from bindings, raw state and overrides. The per-frame flags add up
 * until BeginFrame clears them, so it must run before the frame's events. _bindings and _controls
 * are matched by index and must stay the same length.
 */
#include "platform/input/input_system.h"

#include <cassert>
#include <cmath>

#include "platform/input/sdl_gamepads.h"

namespace rb {

// _controls is sized from _bindings because the parameter has been moved from by then. This needs
// _bindings to stay declared before _controls in the class.
InputSystem::InputSystem(std::vector<ControlBinding> bindings)
    : _bindings(std::move(bindings)), _controls(_bindings.size()), _sdlPads(std::make_unique<SdlGamepads>()) {}

// Defined here, where SdlGamepads is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
InputSystem::~InputSystem() = default;

// Held state is left alone. A key that goes down and up between two calls reads as both down and
// up this frame, though it is no longer held.
void InputSystem::BeginFrame() {
  _keysDown.reset();
  _keysUp.reset();
  _pointerPressed = _pointerReleased = _pointerTapped = false;
  for (auto& c : _controls) c.pressed = c.released = false;
}

void InputSystem::SetPointerInterceptor(std::function<bool(const InputEvent&)> interceptor) {
  _interceptor = std::move(interceptor);
}

void InputSystem::SetButtonInterceptor(std::function<bool(const InputEvent&)> interceptor) {
  _buttonInterceptor = std::move(interceptor);
}

void InputSystem::SetWindowFocused(bool focused) {
  // A repeated value emits nothing, so a minimise followed by a focus loss is signalled once.
  if (focused == _windowFocused) return;
  _windowFocused = focused;
  _onWindowFocusChanged.Emit(focused);
}

// Held state and overrides stay with their index, so the order of the controls matters as well as
// their number. The refresh can release a control, and signal it, within this call when its new
// keys are not held.
void InputSystem::SetBindings(std::vector<ControlBinding> bindings) {
  assert(bindings.size() == _bindings.size() && "SetBindings: keep the same controls; only their keys and buttons change");
  _bindings = std::move(bindings);
  RefreshControls();
}

// Remembers which presses the interceptor took, so that a release goes to the same side as its
// press. A false result lets Feed carry on and update the raw state.
bool InputSystem::Intercepted(const InputEvent& e) {
  switch (e.kind) {
    case InputEventKind::KeyDown: {
      int i = Index(e.key);
      // If the interceptor could take this press, it would get the release too, and the key would
      // stay held in _keys.
      if (_keys[i]) return false;  // already held by gameplay
      bool taken = _buttonInterceptor && _buttonInterceptor(e);
      _interceptedKeys[i] = taken;
      return taken;
    }
    case InputEventKind::KeyUp: {
      int i = Index(e.key);
      bool taken = _interceptedKeys[i];
      _interceptedKeys[i] = false;
      // The menus hear the release of a press they took (a held arrow stops repeating).
      if (taken && _buttonInterceptor) _buttonInterceptor(e);
      return taken;
    }
    case InputEventKind::PadButtonDown:
    case InputEventKind::PadButtonUp: {
      int b = static_cast<int>(e.padButton);
      if (b < 0 || b >= kPadButtonCount) return false;
      auto& taken = _interceptedPadButtons[e.padId];
      if (e.kind == InputEventKind::PadButtonUp) {
        bool was = taken[b];
        taken[b] = false;
        if (was && _buttonInterceptor) _buttonInterceptor(e);
        return was;
      }
      // Same rule as for keys. The contains check comes first so that looking up an unknown pad
      // does not create one.
      if (_pads.contains(e.padId) && _pads[e.padId].buttons[b]) return false;
      taken[b] = _buttonInterceptor && _buttonInterceptor(e);
      return taken[b];
    }
    case InputEventKind::PadAxis:
      if (_buttonInterceptor) _buttonInterceptor(e);
      return false;
    case InputEventKind::PadDisconnected:
      // A pad that has gone sends no more releases, so its taken presses are forgotten; a pad
      // under the same id would start afresh. Returning false lets Feed drop the pad's state as
      // well.
      _interceptedPadButtons.erase(e.padId);
      if (_buttonInterceptor) _buttonInterceptor(e);
      return false;
    default:
      return false;
  }
}

void InputSystem::NoteDevice(InputDevice device) {
  if (device == InputDevice::None || device == _lastDevice) return;
  _lastDevice = device;
  _onLastDeviceChanged.Emit(device);
}

// Events that change no key or pad state return early; those that do end in RefreshControls.
// Pointer events skip it, since no control is bound to the pointer.
void InputSystem::Feed(const InputEvent& e) {
  switch (e.kind) {
    case InputEventKind::PointerDown:
    case InputEventKind::PointerMove:
    case InputEventKind::PointerUp:
      FeedPointer(e);
      return;
    default:
      break;
  }
  if (Intercepted(e)) {
    // The player still used this device, even if only the menus saw it.
    if (e.kind == InputEventKind::KeyDown) NoteDevice(InputDevice::Keyboard);
    if (e.kind == InputEventKind::PadButtonDown) NoteDevice(InputDevice::Gamepad);
    return;
  }
  switch (e.kind) {
    case InputEventKind::PointerDown:
    case InputEventKind::PointerMove:
    case InputEventKind::PointerUp:
      return;
    case InputEventKind::KeyDown: {
      int i = Index(e.key);
      // Index maps Unknown and out-of-range keys to 0, so slot 0 is never set as held.
      if (i == 0) return;
      NoteDevice(InputDevice::Keyboard);
      // A second down without a release does not count as a new press.
      if (!_keys[i]) _keysDown[i] = true;
      _keys[i] = true;
      break;
    }
    case InputEventKind::KeyUp: {
      int i = Index(e.key);
      // A release with no press known to gameplay is dropped, so GetKeyUp follows only presses
      // seen here.
      if (i == 0 || !_keys[i]) return;
      _keys[i] = false;
      _keysUp[i] = true;
      break;
    }
    case InputEventKind::PadButtonDown:
    case InputEventKind::PadButtonUp: {
      int b = static_cast<int>(e.padButton);
      if (b < 0 || b >= kPadButtonCount) return;
      bool down = e.kind == InputEventKind::PadButtonDown;
      if (down) NoteDevice(InputDevice::Gamepad);
      _pads[e.padId].buttons[b] = down;
      break;
    }
    case InputEventKind::PadAxis: {
      int a = static_cast<int>(e.padAxis);
      if (a < 0 || a >= kPadAxisCount) return;
      // NaN and infinity count as rest, and other values are clamped: 1.5 becomes 1.
      float v = std::isfinite(e.axisValue) ? std::fmax(-1.f, std::fmin(1.f, e.axisValue)) : 0.f;
      // Resting sticks drift; only a real push says the player picked up the pad.
      if (std::fabs(v) >= kStickThreshold) NoteDevice(InputDevice::Gamepad);
      _pads[e.padId].axes[a] = v;
      break;
    }
    case InputEventKind::PadDisconnected:
      // Erasing the pad releases all it held, and the refresh below then releases controls that
      // nothing else holds.
      _pads.erase(e.padId);
      break;
  }
  RefreshControls();
}

void InputSystem::FeedPointer(const InputEvent& e) {
  bool down = e.kind == InputEventKind::PointerDown;
  bool up = e.kind == InputEventKind::PointerUp;
  if (down) NoteDevice(e.device);
  // Only the first finger down is a tap of the primary pointer.
  if (down && (!_primaryPointer || *_primaryPointer == e.pointerId) && _interceptedPointers.empty()) _pointerTapped = true;
  // The interceptor hears each pointer event, even moves and releases of a pointer it already
  // took. Its answer matters only for a press.
  bool consumed = _interceptor && _interceptor(e);
  if (_interceptedPointers.contains(e.pointerId)) {
    if (up) _interceptedPointers.erase(e.pointerId);
    return;
  }
  if (down && consumed) {
    _interceptedPointers.insert(e.pointerId);
    return;
  }
  // The mouse always moves the primary pointer; fingers only while they hold it.
  bool isPrimary = _primaryPointer ? *_primaryPointer == e.pointerId : (down || e.pointerId == kMousePointerId);
  // With finger 3 held, a press by finger 7 stops here. After 3 lifts, moves of 7 are still
  // ignored until it presses anew, as only a press or the mouse can act without a primary pointer.
  if (!isPrimary) return;
  _pointerPosition = e.position;
  if (down && !_pointerHeld) {
    _primaryPointer = e.pointerId;
    _pointerHeld = true;
    _pointerPressed = true;
  } else if (up && _pointerHeld) {
    _primaryPointer.reset();
    _pointerHeld = false;
    _pointerReleased = true;
  }
}

bool InputSystem::GetPadButton(PadButton button) const {
  int b = static_cast<int>(button);
  if (b < 0 || b >= kPadButtonCount) return false;
  for (auto& [id, pad] : _pads)
    if (pad.buttons[b]) return true;
  return false;
}

// Compares sizes but returns the signed value: pads at 0.3 and -0.8 give -0.8. On a tie the lower
// pad id wins.
float InputSystem::GetPadAxis(PadAxis axis) const {
  int a = static_cast<int>(axis);
  if (a < 0 || a >= kPadAxisCount) return 0;
  float best = 0;
  for (auto& [id, pad] : _pads)
    if (std::fabs(pad.axes[a]) > std::fabs(best)) best = pad.axes[a];
  return best;
}

// One held key, button or stick push is enough. The stick is the left one, over all pads, and a
// push of exactly kStickThreshold counts.
bool InputSystem::DeviceHolds(const ControlBinding& binding) const {
  for (Key k : binding.keys)
    if (GetKey(k)) return true;
  for (PadButton b : binding.padButtons)
    if (GetPadButton(b)) return true;
  switch (binding.stick) {
    case StickDirection::None: return false;
    case StickDirection::Left: return GetPadAxis(PadAxis::LeftX) <= -kStickThreshold;
    case StickDirection::Right: return GetPadAxis(PadAxis::LeftX) >= kStickThreshold;
    case StickDirection::Up: return GetPadAxis(PadAxis::LeftY) <= -kStickThreshold;
    case StickDirection::Down: return GetPadAxis(PadAxis::LeftY) >= kStickThreshold;
  }
  return false;
}

// Derives the pressed and released flags from changes in held, so calling it again with nothing
// changed does nothing. An override wins over the devices.
void InputSystem::RefreshControls() {
  // Update every state first so a listener reading other controls sees this moment.
  std::vector<std::size_t> changed;
  for (std::size_t i = 0; i < _bindings.size(); ++i) {
    ControlState& c = _controls[i];
    bool held = c.override.value_or(DeviceHolds(_bindings[i]));
    if (held == c.held) continue;
    c.held = held;
    (held ? c.pressed : c.released) = true;
    changed.push_back(i);
  }
  for (std::size_t i : changed) _onControlChanged.Emit(_bindings[i].name, _controls[i].held);
}

// Returns the first match, or null for an unknown name. The pointer stays valid because _controls
// is never resized after construction.
const InputSystem::ControlState* InputSystem::FindControl(const std::string& name) const {
  for (std::size_t i = 0; i < _bindings.size(); ++i)
    if (_bindings[i].name == name) return &_controls[i];
  return nullptr;
}

// Controls are checked as well as devices because an override can hold one with no key down. Keys
// the interceptor took do not count, as they never enter _keys.
bool InputSystem::AnythingHeld() const {
  if (_keys.any() || _pointerHeld) return true;
  for (const auto& [id, pad] : _pads) {
    if (pad.buttons.any()) return true;
    for (float axis : pad.axes)
      if (std::abs(axis) >= kStickThreshold) return true;
  }
  for (const ControlState& control : _controls)
    if (control.held) return true;
  return false;
}

bool InputSystem::ControlHeld(const std::string& name) const {
  auto* c = FindControl(name);
  return c && c->held;
}

bool InputSystem::ControlPressedThisFrame(const std::string& name) const {
  auto* c = FindControl(name);
  return c && c->pressed;
}

bool InputSystem::ControlReleasedThisFrame(const std::string& name) const {
  auto* c = FindControl(name);
  return c && c->released;
}

// The pin takes effect at once: the pressed or released flag is set and the signal fires before
// this returns. The cast is sound because this method is not const, so neither is the state.
bool InputSystem::SetControlOverride(const std::string& name, bool held) {
  auto* c = const_cast<ControlState*>(FindControl(name));
  if (!c) return false;
  c->override = held;
  RefreshControls();
  return true;
}

// The devices decide again at once, so a control held only by its override is released here.
void InputSystem::ClearControlOverride(const std::string& name) {
  if (auto* c = const_cast<ControlState*>(FindControl(name))) {
    c->override.reset();
    RefreshControls();
  }
}

void InputSystem::ClearControlOverrides() {
  for (auto& c : _controls) c.override.reset();
  RefreshControls();
}

// Controls without an override are listed too, with an empty value.
std::map<std::string, std::optional<bool>> InputSystem::ControlOverrides() const {
  std::map<std::string, std::optional<bool>> out;
  for (std::size_t i = 0; i < _bindings.size(); ++i) out[_bindings[i].name] = _controls[i].override;
  return out;
}

// A control missing from the map loses its override, and names that match no control are ignored.
// The single refresh at the end keeps listeners from seeing a half-restored set.
void InputSystem::SetControlOverrides(const std::map<std::string, std::optional<bool>>& overrides) {
  for (std::size_t i = 0; i < _bindings.size(); ++i) {
    auto it = overrides.find(_bindings[i].name);
    _controls[i].override = it == overrides.end() ? std::nullopt : it->second;
  }
  RefreshControls();
}

std::vector<std::string> InputSystem::ControlNames() const {
  std::vector<std::string> names;
  for (auto& b : _bindings) names.push_back(b.name);
  return names;
}

}  // namespace rb
