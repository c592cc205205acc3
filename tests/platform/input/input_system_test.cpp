/*
 * Feeds hand-made events into a fresh InputSystem and reads back the state of controls, keys, the
 * primary pointer and the last device used. Feed changes the held state at once and sets the
 * pressed or released flags, which last until BeginFrame starts the next frame. Overrides and
 * interceptors sit between the raw events and what gameplay sees, so several tests check who owns
 * a press and its release. Signals are recorded in order to show that a change is reported once.
 */
#include "platform/input/input_system.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rb {
namespace {

// One way to hold a control and the event that lets it go. For a stick the release is not an event
// of its own kind but a value near the centre, such as -0.1 after -0.8.
struct ControlCase {
  const char* control;
  InputEvent press;
  InputEvent release;
};

TEST(InputSystem, DefaultBindingsHoldTheirControls) {
  const std::vector<ControlCase> cases = {
      {"left", InputEvent::KeyEvent(Key::Left, true), InputEvent::KeyEvent(Key::Left, false)},
      {"left", InputEvent::KeyEvent(Key::A, true), InputEvent::KeyEvent(Key::A, false)},
      {"left", InputEvent::PadButtonEvent(PadButton::DpadLeft, true), InputEvent::PadButtonEvent(PadButton::DpadLeft, false)},
      {"left", InputEvent::PadAxisEvent(PadAxis::LeftX, -0.8f), InputEvent::PadAxisEvent(PadAxis::LeftX, -0.1f)},
      {"right", InputEvent::KeyEvent(Key::D, true), InputEvent::KeyEvent(Key::D, false)},
      {"right", InputEvent::PadAxisEvent(PadAxis::LeftX, 0.9f), InputEvent::PadAxisEvent(PadAxis::LeftX, 0)},
      {"jump", InputEvent::KeyEvent(Key::Space, true), InputEvent::KeyEvent(Key::Space, false)},
      {"jump", InputEvent::KeyEvent(Key::W, true), InputEvent::KeyEvent(Key::W, false)},
      {"jump", InputEvent::KeyEvent(Key::Up, true), InputEvent::KeyEvent(Key::Up, false)},
      {"jump", InputEvent::PadButtonEvent(PadButton::A, true), InputEvent::PadButtonEvent(PadButton::A, false)},
      {"use", InputEvent::KeyEvent(Key::E, true), InputEvent::KeyEvent(Key::E, false)},
      {"use", InputEvent::PadButtonEvent(PadButton::X, true), InputEvent::PadButtonEvent(PadButton::X, false)},
      {"magnet", InputEvent::KeyEvent(Key::M, true), InputEvent::KeyEvent(Key::M, false)},
      {"magnet", InputEvent::PadButtonEvent(PadButton::Y, true), InputEvent::PadButtonEvent(PadButton::Y, false)},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(std::string(c.control) + " via " + std::string(KeyName(c.press.key)));
    // A new system per case, so a control held by an earlier binding cannot hide one that fails.
    InputSystem input;
    std::vector<std::pair<std::string, bool>> changes;
    auto sub = input.onControlChanged().Connect([&](const std::string& n, bool held) { changes.push_back({n, held}); });
    input.Feed(c.press);
    EXPECT_TRUE(input.ControlHeld(c.control));
    EXPECT_TRUE(input.ControlPressedThisFrame(c.control));
    // The new frame drops the pressed flag but not the held state, since no release has been fed.
    input.BeginFrame();
    EXPECT_TRUE(input.ControlHeld(c.control));
    EXPECT_FALSE(input.ControlPressedThisFrame(c.control));
    input.Feed(c.release);
    EXPECT_FALSE(input.ControlHeld(c.control));
    EXPECT_TRUE(input.ControlReleasedThisFrame(c.control));
    // Two entries exactly: starting a frame while the control is held must not report a change.
    std::vector<std::pair<std::string, bool>> expected = {{c.control, true}, {c.control, false}};
    EXPECT_EQ(changes, expected);
  }
}

TEST(InputSystem, ControlStaysHeldWhileAnyBindingHolds) {
  InputSystem input;
  int changes = 0;
  auto sub = input.onControlChanged().Connect([&](const std::string&, bool) { ++changes; });
  // Space and A both hold jump, so the count goes 1 for the Space press, stays 1 through the A
  // press and the Space release, and reaches 2 when A lets go.
  input.Feed(InputEvent::KeyEvent(Key::Space, true));
  input.Feed(InputEvent::PadButtonEvent(PadButton::A, true));
  input.Feed(InputEvent::KeyEvent(Key::Space, false));
  EXPECT_TRUE(input.ControlHeld("jump"));
  input.Feed(InputEvent::PadButtonEvent(PadButton::A, false));
  EXPECT_FALSE(input.ControlHeld("jump"));
  EXPECT_EQ(changes, 2);
}

TEST(InputSystem, OverridePinsControlUntilCleared) {
  InputSystem input;
  std::vector<bool> jumps;
  auto sub = input.onControlChanged().Connect([&](const std::string& n, bool held) {
    if (n == "jump") jumps.push_back(held);
  });
  EXPECT_TRUE(input.SetControlOverride("jump", true));
  EXPECT_TRUE(input.ControlHeld("jump"));
  input.Feed(InputEvent::KeyEvent(Key::Space, true));
  // Space is physically down here, so this shows that an override can also force a control up.
  EXPECT_TRUE(input.SetControlOverride("jump", false));
  EXPECT_FALSE(input.ControlHeld("jump")) << "a replay's state wins over the keyboard";
  input.ClearControlOverride("jump");
  EXPECT_TRUE(input.ControlHeld("jump")) << "the held key counts again";
  // The first true comes from the override, and the Space press adds nothing because jump is
  // already held. The false is the second override, and the last true is the held key showing
  // through once the override is gone.
  EXPECT_EQ(jumps, (std::vector<bool>{true, false, true}));

  // An unknown name is refused and leaves nothing behind: asking for it afterwards reads as not
  // held.
  EXPECT_FALSE(input.SetControlOverride("fly", true));
  EXPECT_FALSE(input.ControlHeld("fly"));
}

TEST(InputSystem, KeyFlagsLastOneFrame) {
  InputSystem input;
  input.Feed(InputEvent::KeyEvent(Key::E, true));
  EXPECT_TRUE(input.GetKey(Key::E));
  EXPECT_TRUE(input.GetKeyDown(Key::E));
  input.BeginFrame();
  input.Feed(InputEvent::KeyEvent(Key::E, true));  // a second down without an up is not a new press
  EXPECT_FALSE(input.GetKeyDown(Key::E));
  // Fed after BeginFrame, so the up flag belongs to this frame and is gone after the next
  // BeginFrame.
  input.Feed(InputEvent::KeyEvent(Key::E, false));
  EXPECT_TRUE(input.GetKeyUp(Key::E));
  EXPECT_FALSE(input.GetKey(Key::E));
  input.BeginFrame();
  EXPECT_FALSE(input.GetKeyUp(Key::E));
}

TEST(InputSystem, DisconnectedPadReleasesItsControls) {
  InputSystem input;
  // The last argument is the pad id, which the disconnect event below has to match.
  input.Feed(InputEvent::PadButtonEvent(PadButton::A, true, 3));
  input.Feed(InputEvent::PadAxisEvent(PadAxis::LeftX, 1, 3));
  // No button release or centred stick is ever fed; the disconnect alone has to let go of both
  // jump and right.
  InputEvent gone;
  gone.kind = InputEventKind::PadDisconnected;
  gone.padId = 3;
  input.Feed(gone);
  EXPECT_FALSE(input.ControlHeld("jump"));
  EXPECT_FALSE(input.ControlHeld("right"));
}

TEST(InputSystem, LastInputDeviceFollowsPresses) {
  InputSystem input;
  std::vector<InputDevice> seen;
  auto sub = input.onLastInputDeviceChanged().Connect([&](InputDevice d) { seen.push_back(d); });
  EXPECT_EQ(input.LastInputDevice(), InputDevice::None);
  input.Feed(InputEvent::Pointer(InputEventKind::PointerDown, {10, 10}, InputDevice::Touch, 7));
  input.Feed(InputEvent::Pointer(InputEventKind::PointerUp, {10, 10}, InputDevice::Touch, 7));
  input.Feed(InputEvent::PadAxisEvent(PadAxis::LeftX, 0.1f));  // stick drift is not a switch
  EXPECT_EQ(input.LastInputDevice(), InputDevice::Touch);
  input.Feed(InputEvent::KeyEvent(Key::D, true));
  input.Feed(InputEvent::KeyEvent(Key::D, false));
  // A second key press while the keyboard is already the last device adds no entry to the list.
  input.Feed(InputEvent::KeyEvent(Key::A, true));
  input.Feed(InputEvent::PadAxisEvent(PadAxis::LeftY, -0.9f));
  input.Feed(InputEvent::Pointer(InputEventKind::PointerMove, {20, 20}));  // hovering is not a switch
  input.Feed(InputEvent::Pointer(InputEventKind::PointerDown, {20, 20}));
  EXPECT_EQ(seen, (std::vector<InputDevice>{InputDevice::Touch, InputDevice::Keyboard, InputDevice::Gamepad,
                                            InputDevice::Mouse}));
}

TEST(InputSystem, PrimaryPointerIsMouseOrFirstFinger) {
  InputSystem input;
  // Finger 1 lands first and owns the primary pointer until it lifts. Finger 2 at x = 900 neither
  // moves the pointer nor releases it.
  input.Feed(InputEvent::Pointer(InputEventKind::PointerDown, {100, 50}, InputDevice::Touch, 1));
  input.Feed(InputEvent::Pointer(InputEventKind::PointerDown, {900, 50}, InputDevice::Touch, 2));
  input.Feed(InputEvent::Pointer(InputEventKind::PointerMove, {120, 60}, InputDevice::Touch, 1));
  EXPECT_TRUE(input.PointerDown());
  // The move in between does not clear the pressed flag; only the later BeginFrame does, as the
  // last check shows.
  EXPECT_TRUE(input.PointerPressedThisFrame());
  EXPECT_EQ(input.PointerPosition(), Vec2(120, 60));
  input.Feed(InputEvent::Pointer(InputEventKind::PointerUp, {900, 50}, InputDevice::Touch, 2));
  EXPECT_TRUE(input.PointerDown()) << "the second finger does not own the primary pointer";
  input.BeginFrame();
  input.Feed(InputEvent::Pointer(InputEventKind::PointerUp, {130, 60}, InputDevice::Touch, 1));
  EXPECT_FALSE(input.PointerDown());
  EXPECT_TRUE(input.PointerReleasedThisFrame());
  EXPECT_FALSE(input.PointerPressedThisFrame());
}

TEST(InputSystem, InterceptedPressNeverReachesGameplay) {
  InputSystem input;
  // A stand-in for the UI: it owns the left half of the screen.
  input.SetPointerInterceptor([](const InputEvent& e) { return e.position.x < 640; });
  // Ownership is settled at the press. This one starts at x = 100, in the interceptor's half, so
  // its release at x = 800 is kept from gameplay too, although the interceptor returns false
  // there.
  input.Feed(InputEvent::Pointer(InputEventKind::PointerDown, {100, 100}));
  input.Feed(InputEvent::Pointer(InputEventKind::PointerMove, {800, 100}));
  input.Feed(InputEvent::Pointer(InputEventKind::PointerUp, {800, 100}));
  EXPECT_FALSE(input.PointerPressedThisFrame());
  EXPECT_FALSE(input.PointerReleasedThisFrame());

  // The reverse path: gameplay owns the press at x = 800 and must get the release at x = 100, or
  // the pointer would stay down.
  input.Feed(InputEvent::Pointer(InputEventKind::PointerDown, {800, 100}));
  input.Feed(InputEvent::Pointer(InputEventKind::PointerUp, {100, 100}));
  // Press and release fall in the same frame, so the pressed flag is still set although the
  // pointer is already up.
  EXPECT_TRUE(input.PointerPressedThisFrame());
  EXPECT_FALSE(input.PointerDown()) << "gameplay's press is released even over the UI";
}

}  // namespace
}  // namespace rb

namespace rb {
namespace {

// The menus see presses first: one they take never holds a control, nor does its
// release; a key held before a menu opened still lets go of its control.
TEST(InputSystemButtons, APressTheMenusTakeNeverReachesTheControls) {
  // The interceptor's answer to a press decides where the matching release goes, whatever menuOpen
  // says by then. The counter records how often it was asked, which shows the events that bypass
  // it.
  InputSystem input;
  bool menuOpen = false;
  int seen = 0;
  input.SetButtonInterceptor([&](const InputEvent&) {
    ++seen;
    return menuOpen;
  });
  input.Feed(InputEvent::KeyEvent(Key::Right, true));
  EXPECT_TRUE(input.ControlHeld("right"));
  menuOpen = true;
  input.Feed(InputEvent::KeyEvent(Key::Right, false));
  EXPECT_FALSE(input.ControlHeld("right")) << "the release of a gameplay press is gameplay's";
  input.Feed(InputEvent::KeyEvent(Key::Space, true));
  input.Feed(InputEvent::PadButtonEvent(PadButton::A, true));
  EXPECT_FALSE(input.ControlHeld("jump"));
  EXPECT_EQ(input.LastInputDevice(), InputDevice::Gamepad) << "the player still picked up the pad";
  menuOpen = false;
  // The menu is closed now, but it took these two presses, so their releases still go to it and
  // jump sees no release.
  input.Feed(InputEvent::KeyEvent(Key::Space, false));
  input.Feed(InputEvent::PadButtonEvent(PadButton::A, false));
  EXPECT_FALSE(input.ControlReleasedThisFrame("jump"));
  // The five are Right down, Space down, A down, Space up and A up. The release of Right is
  // missing because its press had been left to gameplay.
  EXPECT_EQ(seen, 5) << "the releases of its own presses only";
  input.Feed(InputEvent::PadAxisEvent(PadAxis::LeftX, -1));
  EXPECT_TRUE(input.ControlHeld("left")) << "sticks always reach the controls";
}

}  // namespace
}  // namespace rb
