/*
 * Drives the level editor through pointer and key events, one engine frame for each, and reads the
 * outcome from its document, view and flags. Buttons are found by command and argument, and level
 * points go through the main camera, so the tests do not depend on where a button is drawn. Steps
 * build on each other: a palette entry is armed, a tap on the level places and selects an element,
 * and the row and link buttons then act on that selection. Test play hands the level to the
 * scene's GamePlayManager and must return to an unchanged document.
 */
#include "editor/level_editor.h"

#include <gtest/gtest.h>

#include "core/message_broker.h"
#include "flow/game_play_manager.h"
#include "flow/menu_messages.h"
#include "platform/input/input_system.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "platform/scene/time.h"
#include "platform/ui/canvas.h"
#include "support/headless_game.h"

namespace rb {
namespace {

// The editor opened on a new level in the main scene, driven by pointer events as a
// mouse or a finger gives them.
class EditorScreen : public ::testing::Test {
 protected:
  // The main scene gets a frame before the message asks for the editor, and two more follow for it
  // to open. The first test asserts that an editor was found.
  EditorScreen() {
    game.LoadScene("Scenes/Main");
    game.Step();
    MessageBroker::Default().Publish(LevelEditorMessage());
    game.Step(2);
    editor = game.scene().FindFirst<LevelEditor>();
  }

  // One frame that sees the event, as the frame loop feeds it.
  void Send(const InputEvent& event) {
    // The event has to be fed between BeginFrame and Frame, so that it belongs to the frame that
    // runs next.
    game.engine().input().BeginFrame();
    game.engine().Feed(event);
    game.engine().Frame(Time::kHeadlessFrame);
  }
  // Down, move and up share one device and one pointer id, so together they read as a single
  // gesture.
  void Pointer(InputEventKind kind, Vec2 at) { Send(InputEvent::Pointer(kind, at, InputDevice::Touch, 1)); }
  void Tap(Vec2 at) {
    Pointer(InputEventKind::PointerDown, at);
    Pointer(InputEventKind::PointerUp, at);
  }
  // The argument tells apart buttons that share a command, such as the row, the group or the
  // palette entry. A failed ASSERT here leaves only this helper, and the calling test goes on.
  void TapButton(EditorCommand command, int arg = 0) {
    auto at = editor->ButtonCentre(command, arg);
    ASSERT_TRUE(at) << "no button " << static_cast<int>(command) << " " << arg;
    Tap(*at);
  }
  // Tapping an entry toggles it, so calling this for one that is already armed would disarm it.
  void Arm(const std::string& label) {
    auto entry = editor->EntryIndex(label);
    ASSERT_TRUE(entry) << label;
    TapButton(EditorCommand::Group, editor->GroupOf(*entry));
    TapButton(EditorCommand::Entry, static_cast<int>(*entry));
  }
  // The result holds only for the camera's view at the time of the call. After a pan it has to be
  // worked out again.
  Vec2 Screen(Vec2 world) { return Camera::Main(game.scene())->WorldToScreenPoint(world); }
  // Inside the class this method's name hides the type, so the parameter needs the rb:: prefix.
  // Key::Y still names the enum, because lookup before :: skips functions.
  void Key(rb::Key key) {
    Send(InputEvent::KeyEvent(key, true));
    Send(InputEvent::KeyEvent(key, false));
  }

  HeadlessGame game;
  LevelEditor* editor = nullptr;
};

TEST_F(EditorScreen, PlacesWhatThePaletteArmsWhereTheLevelIsTapped) {
  ASSERT_TRUE(editor && editor->isOpen());
  std::size_t before = editor->document().ElementCount();
  Arm("Coin");
  Tap(Screen({4, 1}));
  ASSERT_EQ(editor->document().ElementCount(), before + 1);
  // New elements go to the end, so the old count is the index of the new one.
  std::size_t coin = before;
  EXPECT_EQ(editor->document().Element(coin)["template"], "Elements/Coin");
  EXPECT_EQ(editor->document().Position(coin), (Vec2{4, 1.6f})) << "snapped to the grid, raised as a coin stands";
  EXPECT_EQ(editor->selected(), coin);
}

TEST_F(EditorScreen, EveryChangeUndoesAndRedoes) {
  const nlohmann::json empty = editor->document().json();
  Arm("Ground");
  Tap(Screen({2, 0}));
  Tap(Screen({12, 1}));  // a second point of the same ground
  const nlohmann::json built = editor->document().json();
  // The start and one ground: the second tap added a point to the ground instead of placing
  // another.
  ASSERT_EQ(editor->document().ElementCount(), 2u);
  EXPECT_EQ(editor->document().Element(1)["components"][0]["points"].size(), 5u) << "three surface points and the base";
  // Placing the ground and adding its point are two changes, so it takes two undos to get back and
  // two redos to return.
  TapButton(EditorCommand::Undo);
  TapButton(EditorCommand::Undo);
  EXPECT_EQ(editor->document().json(), empty);
  Key(Key::Y);
  Key(Key::Y);
  EXPECT_EQ(editor->document().json(), built);
}

TEST_F(EditorScreen, DragsMoveTheSelectionOnTheGridAndPanTheEmptyLevel) {
  Arm("Star");
  Tap(Screen({4, 2}));
  // An entry stays armed after it has placed something. It is tapped off here so that the next
  // press takes hold of the star.
  TapButton(EditorCommand::Entry, static_cast<int>(*editor->EntryIndex("Star")));  // disarmed
  std::size_t star = editor->document().ElementCount() - 1;
  Vec2 from = Screen(editor->document().Position(star));
  // The drag ends at x 4 + 3.2 = 7.2, which is off the grid and snaps to 7.
  Vec2 to = Screen(editor->document().Position(star) + Vec2{3.2f, 1});
  Pointer(InputEventKind::PointerDown, from);
  Pointer(InputEventKind::PointerMove, (from + to) * 0.5f);
  Pointer(InputEventKind::PointerMove, to);
  Pointer(InputEventKind::PointerUp, to);
  EXPECT_EQ(editor->document().Position(star), (Vec2{7, 4})) << "its position lands on the grid";

  Vec2 centre = editor->view().centre;
  Vec2 empty = Screen({-2, 8});
  Pointer(InputEventKind::PointerDown, empty);
  // The offset of 90 is in screen units. Dragging the level to the right moves the view's centre
  // to the left.
  Pointer(InputEventKind::PointerMove, empty + Vec2{90, 0});
  Pointer(InputEventKind::PointerUp, empty + Vec2{90, 0});
  EXPECT_LT(editor->view().centre.x, centre.x) << "the level follows the finger";
}

TEST_F(EditorScreen, PropertiesStepTheFieldsTheComponentsRegister) {
  Arm("Cannon");
  Tap(Screen({4, 0}));
  std::size_t cannon = editor->document().ElementCount() - 1;
  // Rows: x, y, rotation, scale.x, scale.y, then the components' fields.
  TapButton(EditorCommand::RowUp, 0);
  EXPECT_EQ(editor->document().Position(cannon).x, 4.5f);
  // Row 2 is the rotation, which goes up by 15 a step, while the x of row 0 went from 4 to 4.5.
  TapButton(EditorCommand::RowUp, 2);
  EXPECT_EQ(editor->document().Rotation(cannon), 15);
}

TEST_F(EditorScreen, ALeverIsWiredToTheDevicesPicked) {
  Arm("SlideDoor");
  Tap(Screen({8, 0}));
  Arm("Lever");
  Tap(Screen({3, 0}));
  std::size_t lever = editor->document().ElementCount() - 1;
  TapButton(EditorCommand::Link);
  // The lever's entry was armed, yet after Link the tap picks a device instead of placing another
  // lever. The point lies on the door, which stands above its tapped point.
  Tap(Screen({8, 2}));
  EXPECT_EQ(editor->document().Wires(lever), std::vector<std::string>{"../SlideDoor1"});
}

TEST_F(EditorScreen, ATeleportsFarDoorGoesWhereItIsPicked) {
  Arm("Teleport");
  Tap(Screen({2, 0}));
  std::size_t teleport = editor->document().ElementCount() - 1;
  TapButton(EditorCommand::Link);
  Tap(Screen({10, 3}));
  const auto& children = editor->document().Element(teleport)["children"];
  auto door = std::find_if(children.begin(), children.end(), [](const nlohmann::json& c) { return c["name"] == "Door2"; });
  ASSERT_NE(door, children.end());
  Vec2 at = editor->document().Position(teleport);
  // The far door is a child, so its position is stored relative to the teleport: the picked point
  // less the teleport's own position.
  EXPECT_EQ((*door)["position"], nlohmann::json({10 - at.x, 3 - at.y, 0}));
}

TEST_F(EditorScreen, TestPlayRunsTheLevelAndComesBackWhereItWas) {
  Arm("Ground");
  Tap(Screen({4, 0}));
  const nlohmann::json built = editor->document().json();
  Vec2 centre = editor->view().centre;
  Key(Key::T);
  game.Step(5);
  auto* flow = game.scene().FindFirst<GamePlayManager>();
  ASSERT_TRUE(flow);
  EXPECT_TRUE(editor->isTestPlaying());
  EXPECT_NE(flow->mapManager(), nullptr) << "the level runs in the game's own flow";
  Key(Key::T);
  game.Step(3);
  EXPECT_FALSE(editor->isTestPlaying());
  EXPECT_TRUE(editor->isOpen());
  // Leaving the run also has to take down the level that was built for it, not just show the
  // editor again.
  EXPECT_EQ(flow->mapManager(), nullptr);
  EXPECT_EQ(editor->document().json(), built);
  EXPECT_EQ(editor->view().centre, centre);
}

TEST_F(EditorScreen, LeavingTheRunFromItsPauseScreenComesBackToTheEditor) {
  TapButton(EditorCommand::Play);
  game.Step(5);
  ASSERT_TRUE(editor->isTestPlaying());
  // The pause screen's levels button, as a finger without a T key leaves.
  MessageBroker::Default().Publish(MenuLevelPopupMessage(true));
  game.Step(3);
  EXPECT_FALSE(editor->isTestPlaying());
  EXPECT_TRUE(editor->isOpen());
  // The message is one the game's menus use, so the check covers the canvases in the scene: none
  // may be left enabled on top of the editor.
  for (Canvas* canvas : game.scene().FindAll<Canvas>())
    EXPECT_FALSE(canvas->enabled()) << canvas->gameObject().name << " shows over the editor";
}

TEST_F(EditorScreen, LeavingWithUnsavedWorkAsksForASecondTap) {
  Arm("Coin");
  // The coin is what makes the work unsaved, and so makes the first tap on Exit a warning.
  Tap(Screen({4, 1}));
  TapButton(EditorCommand::Exit);
  EXPECT_TRUE(editor->isOpen()) << "the first tap only warns";
  TapButton(EditorCommand::Exit);
  EXPECT_FALSE(editor->isOpen());
}

TEST_F(EditorScreen, SharingNeedsARunThatWinsTheLevelAsItIs) {
  TapButton(EditorCommand::Share);
  EXPECT_FALSE(editor->IsProven());
  EXPECT_TRUE(editor->savedId().empty()) << "nothing is written without a winning run";
}

}  // namespace
}  // namespace rb
