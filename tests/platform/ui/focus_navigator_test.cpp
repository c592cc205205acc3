/*
 * Drives a FocusNavigator over small scenes with synthetic key, pad, stick and mouse events, and
 * checks which button holds the focus and which clicks arrive. The fixture's Press and Pad send
 * button-down events through HandleButton, whose result tells whether the UI took the event, while
 * each button's click handler appends its name to a shared list. Timed behaviour and changes of
 * the top canvas show up through Refresh, called once per simulated frame. The last test puts the
 * focus inside a scroll list that recycles its cells.
 */
#include "platform/ui/focus_navigator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/scroll_list.h"
#include "ui_fixture.h"

namespace rb {
namespace {

InputEvent KeyDown(Key key) { return InputEvent::KeyEvent(key, true); }

// A null button reads as "none", so a lost focus fails a comparison with a readable message
// instead of crashing the test.
std::string NameOf(Button* b) { return b ? b->gameObject().name : "none"; }

// A 3x2 grid of buttons (canvas pixels, y up) and a close button in the top right corner.
//   A(340,500) B(640,500) C(940,500)
//   D(340,250) E(640,260) F(940,250)        Close(1200,680)
class FocusTest : public ::testing::Test {
 protected:
  // Declaration order matters: canvas is built from ui, and bag, declared last, is destroyed
  // first, while the list its handlers write to and the scene still exist.
  test::UiScene ui;
  Canvas& canvas = ui.MakeCanvas("Menu");
  FocusNavigator focus;
  std::vector<std::string> clicks;
  SubscriptionBag bag;

  Button& Add(const std::string& name, Vec2 centre, Canvas& on, Vec2 size = {200, 100}) {
    Button& b = ui.MakeButton(name, on.transform(), centre, size);
    bag += b.onClick().Connect([this, name] { clicks.push_back(name); });
    return b;
  }
  void SetUp() override {
    Add("A", {340, 500}, canvas);
    Add("B", {640, 500}, canvas);
    Add("C", {940, 500}, canvas);
    Add("D", {340, 250}, canvas);
    Add("E", {640, 260}, canvas);
    Add("F", {940, 250}, canvas);
    // Marked as the cancel button, so Escape and pad B can click it without the focus being on it.
    Add("Close", {1200, 680}, canvas, {80, 80}).SetCancel(true);
  }
  bool Press(Key key) { return focus.HandleButton(ui.scene, KeyDown(key)); }
  bool Pad(PadButton b) { return focus.HandleButton(ui.scene, InputEvent::PadButtonEvent(b, true)); }
};

// E is 100 pixels from the canvas centre (640,360) and B is 140, so the first press lands on E.
// That press is taken by the UI but only reveals the ring; the second Return clicks.
TEST_F(FocusTest, FirstPressShowsTheFocusInTheMiddleWithoutPressingIt) {
  EXPECT_FALSE(focus.ringShown());
  EXPECT_TRUE(Press(Key::Return));
  EXPECT_TRUE(focus.ringShown());
  EXPECT_EQ(NameOf(focus.focused()), "E");
  EXPECT_TRUE(clicks.empty());
  EXPECT_TRUE(Press(Key::Return));
  EXPECT_EQ(clicks, std::vector<std::string>{"E"});
}

TEST_F(FocusTest, ArrowsPadAndStickMoveToTheNearestButtonThatWay) {
  Press(Key::Down);  // shows the ring on E
  struct Case {
    InputEvent event;
    std::string expected;
  } cases[] = {
      {KeyDown(Key::Up), "B"},
      {KeyDown(Key::Left), "A"},
      {KeyDown(Key::Left), "A"},  // nothing further left: stays
      {InputEvent::PadButtonEvent(PadButton::DpadDown, true), "D"},
      {InputEvent::PadButtonEvent(PadButton::DpadRight, true), "E"},
      {InputEvent::PadAxisEvent(PadAxis::LeftX, 0.9f), "F"},
      {InputEvent::PadAxisEvent(PadAxis::LeftX, 0.95f), "F"},  // still pushed: one move per push
      {InputEvent::PadAxisEvent(PadAxis::LeftX, 0.f), "F"},
      {InputEvent::PadAxisEvent(PadAxis::LeftY, -0.8f), "C"},
      {KeyDown(Key::Up), "Close"},
  };
  // Each row starts from the focus the previous one left, so the order of rows matters. The stick
  // must return to 0 before it can move the focus again, and a negative LeftY means up (F to C).
  // From C, Up reaches Close although it also lies 260 pixels to the right.
  for (const auto& c : cases) {
    focus.HandleButton(ui.scene, c.event);
    EXPECT_EQ(NameOf(focus.focused()), c.expected);
  }
  Pad(PadButton::A);
  EXPECT_EQ(clicks, std::vector<std::string>{"Close"});
}

TEST_F(FocusTest, AHeldDirectionRepeatsUntilItsReleaseOnly) {
  Add("G", {140, 250}, canvas);
  Add("H", {40, 250}, canvas, {60, 100});
  Press(Key::Down);  // E
  // At 60 frames a second, 23 frames are about 0.38 s and the 24th reaches 0.4 s, when the first
  // repeat moves D to G. Six more frames, 0.1 s, bring the next repeat, G to H.
  ui.scene.time().unscaledDeltaTime = 1.0 / 60;
  auto frames = [&](int n) {
    for (int i = 0; i < n; ++i) focus.Refresh(ui.scene);
  };
  Press(Key::Left);
  EXPECT_EQ(NameOf(focus.focused()), "D");
  frames(23);
  EXPECT_EQ(NameOf(focus.focused()), "D") << "not before the repeat delay";
  frames(1);
  EXPECT_EQ(NameOf(focus.focused()), "G");
  focus.HandleButton(ui.scene, InputEvent::KeyEvent(Key::Right, false));  // another key's release
  frames(6);
  EXPECT_EQ(NameOf(focus.focused()), "H");
  focus.HandleButton(ui.scene, InputEvent::KeyEvent(Key::Left, false));
  // From H, one tap to the right moves to G. Its release ends the repeat, so a full second of
  // frames moves nothing further.
  Press(Key::Right);
  focus.HandleButton(ui.scene, InputEvent::KeyEvent(Key::Right, false));
  frames(60);
  EXPECT_EQ(NameOf(focus.focused()), "G");
}

// No ring is shown beforehand: unlike Return, a cancel press acts at once, without a first press
// to reveal the focus.
TEST_F(FocusTest, EscapeAndBPressTheCancelButton) {
  EXPECT_TRUE(Press(Key::Escape));
  EXPECT_TRUE(Pad(PadButton::B));
  EXPECT_EQ(clicks, (std::vector<std::string>{"Close", "Close"}));
}

TEST_F(FocusTest, ThePopupOnTopTakesTheKeysAndTheFocusComesBackAfter) {
  Press(Key::Down);
  Press(Key::Left);  // D
  Canvas& popup = ui.MakeCanvas("Popup", 10);
  Add("Ok", {640, 360}, popup);
  // No key is pressed here; Refresh alone notices that a canvas with a higher sorting order is on
  // top and moves the focus into it.
  focus.Refresh(ui.scene);
  EXPECT_EQ(NameOf(focus.focused()), "Ok");
  Press(Key::Escape);  // the popup has no cancel button: nothing is pressed below it
  EXPECT_TRUE(clicks.empty());
  // Back on the menu, the focus returns to D, where it was left, and not to the middle button E.
  popup.SetEnabled(false);
  focus.Refresh(ui.scene);
  EXPECT_EQ(NameOf(focus.focused()), "D");
}

TEST_F(FocusTest, AHudCanvasLeavesTheKeysToTheGame) {
  // The scene's one canvas is now not navigable, so there is no active canvas and HandleButton
  // returns false, leaving even Escape unhandled although Close is a cancel button.
  canvas.SetNavigable(false);
  EXPECT_EQ(FocusNavigator::ActiveCanvas(ui.scene), nullptr);
  EXPECT_FALSE(Press(Key::Space));
  EXPECT_FALSE(Press(Key::Escape));
  EXPECT_TRUE(clicks.empty());
}

TEST_F(FocusTest, HiddenOrBlockedButtonsAndFullScreenBackdropsAreSkipped) {
  Press(Key::Down);
  Button& b = *ui.scene.Find("Menu/B")->GetComponent<Button>();
  b.SetInteractable(false);
  ui.scene.Find("Menu/A")->SetActive(false);
  Add("Backdrop", {640, 360}, canvas, {1280, 720});
  // From E at (640,260), B is disabled, A is inactive and the backdrop, centred only 100 pixels
  // above E, covers the whole canvas. C at (940,500) is the nearest one left that lies upwards.
  Press(Key::Up);
  EXPECT_EQ(NameOf(focus.focused()), "C");
}

TEST_F(FocusTest, MovingTheMouseHidesTheRing) {
  Press(Key::Down);
  focus.OnPointer(InputEvent::Pointer(InputEventKind::PointerMove, {10, 10}));
  EXPECT_FALSE(focus.ringShown());
  Press(Key::Return);  // shows it again, presses nothing
  EXPECT_TRUE(clicks.empty());
}

TEST_F(FocusTest, ACaptureTakesTheNextPressOnce) {
  std::vector<Key> captured;
  focus.CaptureNextPress([&](const InputEvent& e) { captured.push_back(e.key); });
  // The captured Escape counts as handled but doesn't reach Close. The capture ends with that one
  // press, so the second Escape clicks Close and is not captured.
  EXPECT_TRUE(Press(Key::Escape));
  EXPECT_TRUE(clicks.empty());
  EXPECT_FALSE(focus.capturing());
  Press(Key::Escape);
  EXPECT_EQ(captured, std::vector<Key>{Key::Escape});
  EXPECT_EQ(clicks, std::vector<std::string>{"Close"});
}

// Cells of 100 pixels with one button each, in a 300-pixel viewport.
struct ButtonCells : ScrollListDataSource {
  test::UiScene& ui;
  // Must be set before ReloadData, because new cells are created under this list's content.
  ScrollList* list = nullptr;
  explicit ButtonCells(test::UiScene& u) : ui(u) {}
  int CellCount() override { return 12; }
  GameObject& CellForIndex(int index, GameObject* reused) override {
    GameObject* cell = reused;
    if (!cell) {
      cell = &ui.MakeRect("Cell", list->content(), {200, 50}, {400, 100});
      ui.MakeButton("Pick", cell->transform(), {200, 50}, {300, 80});
    }
    // A recycled cell still carries the name of its former index, so it is renamed on every call;
    // the test reads the focused index from this name.
    cell->name = "Cell" + std::to_string(index);
    return *cell;
  }
};

TEST(FocusList, MovingPastTheViewScrollsTheListToKeepTheFocusInView) {
  test::UiScene ui;
  Canvas& canvas = ui.MakeCanvas("Shop");
  GameObject& viewport = ui.MakeRect("List", canvas.transform(), {640, 360}, {400, 300});
  ScrollList& list = viewport.AddComponent<ScrollList>();
  auto alive = std::make_shared<int>(0);
  ButtonCells cells{ui};
  cells.list = &list;
  list.SetCellSize({400, 100});
  list.SetDataSource(Handle<ScrollListDataSource>(&cells, alive));
  list.ReloadData();
  FocusNavigator focus;
  focus.HandleButton(ui.scene, KeyDown(Key::Down));
  // Twelve cells of 100 pixels in a 300-pixel view leave at most 900 pixels to scroll. Eleven
  // moves reach the last cell from any starting cell, since further presses at the end leave the
  // focus there.
  for (int i = 0; i < 11; ++i) focus.HandleButton(ui.scene, KeyDown(Key::Down));
  ASSERT_NE(focus.focused(), nullptr);
  // The focused button is a child of its cell, and the cell is what carries the index in its name.
  Transform* cell = focus.focused()->transform().parent();
  EXPECT_EQ(cell->gameObject().name, "Cell11");
  EXPECT_FLOAT_EQ(list.scrollPosition(), list.maxScrollPosition());
  for (int i = 0; i < 11; ++i) focus.HandleButton(ui.scene, KeyDown(Key::Up));
  EXPECT_EQ(focus.focused()->transform().parent()->gameObject().name, "Cell0");
  EXPECT_FLOAT_EQ(list.scrollPosition(), 0);
}

}  // namespace
}  // namespace rb
