/*
 * Sends pointer events through UiEventSystem and checks which button reacts, in what order, and
 * whether the UI claims the event. The fixture converts canvas points to screen pixels, and a
 * ButtonLog records each button's down, up and click signals as strings. HandlePointer's result is
 * what keeps a press from gameplay, which one test shows by installing it as an InputSystem's
 * interceptor. The remaining tests cover layered canvases, several pointers at once and clicking a
 * button by its scene path.
 */
#include "platform/ui/ui_event_system.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/input_system.h"
#include "ui_fixture.h"

namespace rb {
namespace {

// Screen pixels (y down) of a canvas point on the default 1280x720 canvas.
Vec2 Screen(Vec2 canvas) { return {canvas.x, 720 - canvas.y}; }

// Takes canvas points, y up, and flips them to screen pixels. The device is the mouse even for
// finger ids; the id alone tells pointers apart.
InputEvent Pointer(InputEventKind kind, Vec2 canvasPoint, std::int64_t id = kMousePointerId) {
  return InputEvent::Pointer(kind, Screen(canvasPoint), InputDevice::Mouse, id);
}

// The handlers hold a pointer to this object, so a log must stay where it was constructed for as
// long as it is connected.
struct ButtonLog {
  std::vector<std::string> events;
  SubscriptionBag bag;
  explicit ButtonLog(Button& b) {
    bag += b.onPointerDown().Connect([this] { events.push_back("down"); });
    bag += b.onPointerUp().Connect([this] { events.push_back("up"); });
    bag += b.onClick().Connect([this] { events.push_back("click"); });
  }
};

class UiEvents : public ::testing::Test {
 protected:
  // Each member is built from earlier ones: canvas from ui, button from canvas, log from button.
  // Reordering them would use objects before they exist.
  test::UiScene ui;
  UiEventSystem events;
  Canvas& canvas = ui.MakeCanvas("Canvas");
  Button& button = ui.MakeButton("Play", canvas.transform(), {640, 360});
  ButtonLog log{button};

  bool Send(InputEventKind kind, Vec2 canvasPoint, std::int64_t id = kMousePointerId) {
    return events.HandlePointer(ui.scene, Pointer(kind, canvasPoint, id));
  }
};

TEST_F(UiEvents, ButtonReportsDownUpAndClick) {
  using V = std::vector<std::string>;
  EXPECT_TRUE(Send(InputEventKind::PointerDown, {640, 360}));
  EXPECT_EQ(log.events, V{"down"});
  EXPECT_TRUE(button.isPressed());
  // The button spans x 540..740 and y 310..410, so this release, 10 pixels off the press point, is
  // still inside it and counts as a click.
  EXPECT_TRUE(Send(InputEventKind::PointerUp, {650, 370}));
  EXPECT_EQ(log.events, (V{"down", "up", "click"}));

  // Dragged out and released outside: down and up, no click.
  log.events.clear();
  Send(InputEventKind::PointerDown, {640, 360});
  EXPECT_TRUE(Send(InputEventKind::PointerMove, {100, 100})) << "moves of a UI press stay with the UI";
  EXPECT_TRUE(Send(InputEventKind::PointerUp, {100, 100})) << "its release too, wherever it lands";
  EXPECT_EQ(log.events, (V{"down", "up"}));

  // Disabled mid-press: the hold ends with an up.
  log.events.clear();
  Send(InputEventKind::PointerDown, {640, 360});
  // The up arrives during SetActive, before any release. The later release still belongs to the
  // UI, but must not report a second up.
  button.gameObject().SetActive(false);
  EXPECT_EQ(log.events, (V{"down", "up"}));
  EXPECT_TRUE(Send(InputEventKind::PointerUp, {640, 360}));
  EXPECT_EQ(log.events, (V{"down", "up"}));
}

TEST_F(UiEvents, NonInteractableButtonBlocksButDoesNothing) {
  button.SetInteractable(false);
  // Returning true without any signal is the point: a disabled button still shields whatever lies
  // behind it.
  EXPECT_TRUE(Send(InputEventKind::PointerDown, {640, 360}));
  EXPECT_TRUE(Send(InputEventKind::PointerUp, {640, 360}));
  EXPECT_TRUE(log.events.empty());
  EXPECT_FALSE(button.Click());

  button.SetInteractable(true);
  Send(InputEventKind::PointerDown, {640, 360});
  // This press began while the button was interactable and has already sent its down, so an up
  // must still follow to balance it; just the click is withheld.
  button.SetInteractable(false);
  Send(InputEventKind::PointerUp, {640, 360});
  EXPECT_EQ(log.events, (std::vector<std::string>{"down", "up"})) << "no click once it became non-interactable";
}

TEST_F(UiEvents, TwoFingersHoldTwoButtons) {
  Button& other = ui.MakeButton("Jump", canvas.transform(), {1100, 100});
  ButtonLog otherLog(other);
  // Pointers 1 and 2 each hold their own button. Lifting finger 2 completes a click on Jump and
  // leaves finger 1's hold on Play alone.
  Send(InputEventKind::PointerDown, {640, 360}, 1);
  Send(InputEventKind::PointerDown, {1100, 100}, 2);
  EXPECT_TRUE(button.isPressed());
  EXPECT_TRUE(other.isPressed());
  Send(InputEventKind::PointerUp, {1100, 100}, 2);
  EXPECT_TRUE(button.isPressed());
  EXPECT_EQ(otherLog.events, (std::vector<std::string>{"down", "up", "click"}));
}

TEST_F(UiEvents, UiTakesThePointerBeforeGameplay) {
  InputSystem input;
  // Events for which the interceptor returns true never become gameplay input, which the pressed
  // query below makes visible.
  input.SetPointerInterceptor([this](const InputEvent& e) { return events.HandlePointer(ui.scene, e); });

  input.Feed(Pointer(InputEventKind::PointerDown, {640, 360}));
  input.Feed(Pointer(InputEventKind::PointerUp, {640, 360}));
  EXPECT_FALSE(input.PointerPressedThisFrame()) << "the button over gameplay took it";
  EXPECT_EQ(log.events.size(), 3u);

  input.BeginFrame();
  input.Feed(Pointer(InputEventKind::PointerDown, {100, 100}));
  EXPECT_TRUE(input.PointerPressedThisFrame()) << "empty canvas space is gameplay's";
  input.Feed(Pointer(InputEventKind::PointerUp, {100, 100}));

  // Starts a new frame so that the press seen just above can't satisfy the next check.
  input.BeginFrame();
  canvas.SetEnabled(false);
  input.Feed(Pointer(InputEventKind::PointerDown, {640, 360}));
  EXPECT_TRUE(input.PointerPressedThisFrame()) << "a hidden canvas takes nothing";
  // Still the three signals of the first click: neither the press on empty space nor the one on
  // the hidden canvas reached the button.
  EXPECT_EQ(log.events.size(), 3u);
}

TEST_F(UiEvents, TopCanvasWinsAndPanelsBlock) {
  // Order 5 puts this canvas above the fixture's, which has order 0. Close and Play sit at the
  // same point, so only the order decides between them.
  Canvas& top = ui.MakeCanvas("Popup", 5);
  Button& close = ui.MakeButton("Close", top.transform(), {640, 360});
  ButtonLog closeLog(close);
  Send(InputEventKind::PointerDown, {640, 360});
  Send(InputEventKind::PointerUp, {640, 360});
  EXPECT_EQ(closeLog.events.size(), 3u);
  EXPECT_TRUE(log.events.empty());

  // A full-screen panel shown over it (a see-through raycast Image, no button) takes
  // the pointer from everything under it, in its canvas and below.
  GameObject& shade = ui.scene.CreateObject("Shade", &top.transform());
  shade.AddComponent<RectTransform>().Stretch();
  shade.AddComponent<Image>().SetColor(Color::Black().WithAlpha(0));
  EXPECT_TRUE(Send(InputEventKind::PointerDown, {640, 360}));
  Send(InputEventKind::PointerUp, {640, 360});
  EXPECT_EQ(UiEventSystem::Raycast(ui.scene, Screen({640, 360})), &shade) << "later siblings are on top";
  // Both logs are unchanged from before the shade appeared, so it stopped the press for its
  // sibling Close as well as for the lower canvas.
  EXPECT_EQ(closeLog.events.size(), 3u);
  EXPECT_TRUE(log.events.empty());

  top.SetEnabled(false);
  Send(InputEventKind::PointerDown, {640, 360});
  Send(InputEventKind::PointerUp, {640, 360});
  EXPECT_EQ(log.events.size(), 3u) << "the lower canvas gets it once the popup is hidden";
}

// One successful click gives the full down, up, click sequence. Each refusal after it has a single
// cause, which is undone before the next is tried, and the final count of 3 shows that refused
// clicks sent no signals.
TEST_F(UiEvents, ClickObjectByPathNeedsAClickableButton) {
  EXPECT_TRUE(ClickObjectByPath(ui.scene, "Canvas/Play"));
  EXPECT_EQ(log.events, (std::vector<std::string>{"down", "up", "click"}));
  EXPECT_FALSE(ClickObjectByPath(ui.scene, "Canvas/Missing"));
  EXPECT_FALSE(ClickObjectByPath(ui.scene, "Canvas"));  // no button there
  button.SetInteractable(false);
  EXPECT_FALSE(ClickObjectByPath(ui.scene, "Canvas/Play"));
  button.SetInteractable(true);
  canvas.SetEnabled(false);
  EXPECT_FALSE(ClickObjectByPath(ui.scene, "Canvas/Play"));
  canvas.SetEnabled(true);
  button.gameObject().SetActive(false);
  EXPECT_FALSE(ClickObjectByPath(ui.scene, "Canvas/Play"));
  EXPECT_EQ(log.events.size(), 3u);
}

}  // namespace
}  // namespace rb
