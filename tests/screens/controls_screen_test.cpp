/*
 * Drives the key and pad remapping screen in a headless game: presses are fed in as player input,
 * and the results are read from the row labels, the input system and the store. The fixture opens
 * the settings first and the controls screen above them, so a test starts with both shown. A remap
 * runs as a click on a slot, the next press taken, the label changed and the binding stored; a
 * scene load then reads the stored bindings back.
 */
#include <gtest/gtest.h>

#include "core/message_broker.h"
#include "platform/input/control_remap.h"
#include "platform/input/input_system.h"
#include "platform/store/key_value_store.h"
#include "platform/ui/text.h"
#include "screens/hud_screens_game.h"
#include "screens/popup_controls.h"
#include "screens/popup_setting.h"

namespace rb {
namespace {

class ControlsScreen : public ::testing::Test {
 protected:
  // The settings popup has to come first because its Controls button opens the screen under test.
  void SetUp() override {
    MessageBroker::Default().Publish(PopupSetting::Message{});
    g.game.Step();
    ASSERT_TRUE(g.Click("PopupSetting/Panel/Controls"));
    g.game.Step();
  }
  std::string Label(const std::string& row, const char* slot) {
    return g.Find("PopupControls/Panel/Rows/" + row + "/" + slot + "/Label").GetComponent<Text>()->text();
  }
  PopupControls& screen() { return g.Get<PopupControls>(); }
  InputSystem& input() { return g.game.engine().input(); }
  ScreensGame g;
};

TEST_F(ControlsScreen, OpensAboveTheSettingsShowingTheBindings) {
  EXPECT_TRUE(screen().IsShown());
  EXPECT_TRUE(g.Get<PopupSetting>().IsShown());
  EXPECT_EQ(Label("jump", "Key"), "Space / W / Up");
  EXPECT_EQ(Label("pause", "Pad"), "Start");
  EXPECT_EQ(Label("rewind", "Key"), "R");
  g.Press(InputEvent::KeyEvent(Key::Escape, true));
  EXPECT_FALSE(screen().IsShown());
  EXPECT_TRUE(g.Get<PopupSetting>().IsShown());
}

TEST_F(ControlsScreen, ARemapTakesTheNextPressIsStoredAndRefusesConflicts) {
  ASSERT_TRUE(g.Click("PopupControls/Panel/Rows/jump/Key"));
  EXPECT_EQ(Label("jump", "Key"), "...");
  g.Press(InputEvent::KeyEvent(Key::K, true));
  EXPECT_EQ(Label("jump", "Key"), "K");
  EXPECT_TRUE(screen().IsShown()) << "the press went to the remap, not the menus";
  // Fed straight to the input system with no frame run, so the held state alone shows that K now
  // drives jump.
  input().Feed(InputEvent::KeyEvent(Key::K, true));
  EXPECT_TRUE(input().ControlHeld("jump"));
  input().Feed(InputEvent::KeyEvent(Key::K, false));
  EXPECT_NE(g.game.engine().store().GetString(PopupControls::kStoreKey, "").find("\"K\""), std::string::npos);

  ASSERT_TRUE(g.Click("PopupControls/Panel/Rows/left/Pad"));
  g.Press(InputEvent::PadButtonEvent(PadButton::Y, true));
  EXPECT_EQ(screen().status(), "Y is already used for magnet");
  EXPECT_EQ(Label("left", "Pad"), "DpadLeft");

  ASSERT_TRUE(g.Click("PopupControls/Panel/Rows/use/Key"));
  g.Press(InputEvent::KeyEvent(Key::Escape, true));
  EXPECT_EQ(Label("use", "Key"), "E") << "Escape keeps the old key";
  EXPECT_TRUE(screen().IsShown()) << "and does not close the screen";

  ASSERT_TRUE(g.Click("PopupControls/Panel/Reset"));
  EXPECT_EQ(Label("jump", "Key"), "Space / W / Up");
  EXPECT_FALSE(g.game.engine().store().HasKey(PopupControls::kStoreKey));
}

TEST_F(ControlsScreen, StoredBindingsApplyAtTheNextStartAndABrokenOneKeepsTheDefaults) {
  ASSERT_TRUE(g.Click("PopupControls/Panel/Rows/magnet/Key"));
  g.Press(InputEvent::KeyEvent(Key::N, true));
  // Puts the live bindings back to the defaults without touching the store, so N can hold magnet
  // below only if the scene load applied the stored record.
  input().SetBindings(DefaultControlBindings());
  ASSERT_TRUE(g.game.LoadScene("Scenes/screens"));
  g.game.Step();
  input().Feed(InputEvent::KeyEvent(Key::N, true));
  EXPECT_TRUE(input().ControlHeld("magnet"));
  input().Feed(InputEvent::KeyEvent(Key::N, false));

  // N was in force until this reload, so M working again means the unreadable record led to the
  // defaults, not to the previous bindings staying.
  g.game.engine().store().SetString(PopupControls::kStoreKey, "{broken");
  ASSERT_TRUE(g.game.LoadScene("Scenes/screens"));
  g.game.Step();
  input().Feed(InputEvent::KeyEvent(Key::M, true));
  EXPECT_TRUE(input().ControlHeld("magnet"));
}

}  // namespace
}  // namespace rb
