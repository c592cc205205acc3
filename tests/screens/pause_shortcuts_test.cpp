/*
 * Checks the ways to pause other than the HUD button: keys, the pad's Start and loss of the window
 * focus. The fixture starts a level, since P does not pause outside play. Losing the focus does
 * two separate things: it opens the pause screen, which stays open when the focus returns, and it
 * mutes the music, which comes back with the focus unless the music setting is off.
 */
#include <gtest/gtest.h>

#include "core/message_broker.h"
#include "platform/audio/audio_source.h"
#include "flow/level_messages.h"
#include "platform/input/input_system.h"
#include "screens/hud_screens_game.h"
#include "screens/popup_pause.h"
#include "screens/popup_setting.h"
#include "sound/sound_manager.h"

namespace rb {
namespace {

class PauseKeys : public ::testing::Test {
 protected:
  void SetUp() override {
    MessageBroker::Default().Publish(ClickPlayMessage{});
    g.game.Step();
  }
  bool Paused() { return g.Get<PopupPause>().IsShown(); }
  ScreensGame g;
};

TEST_F(PauseKeys, EscapePAndStartOpenAndCloseThePauseScreenInPlay) {
  InputEvent presses[] = {InputEvent::KeyEvent(Key::Escape, true), InputEvent::KeyEvent(Key::P, true),
                          InputEvent::PadButtonEvent(PadButton::Start, true)};
  // Runs all nine open and close pairs in one game, so a pair such as Escape then Start must leave
  // the state ready for the next.
  for (const InputEvent& open : presses)
    for (const InputEvent& close : presses) {
      g.Press(open);
      ASSERT_TRUE(Paused()) << KeyName(open.key);
      EXPECT_EQ(g.timeScale(), 0);
      g.Press(close);
      ASSERT_FALSE(Paused()) << KeyName(close.key);
      EXPECT_EQ(g.timeScale(), 1);
    }
}

TEST_F(PauseKeys, NoPauseOutsidePlayOrUnderAnotherScreen) {
  MessageBroker::Default().Publish(PopupSetting::Message{});
  g.game.Step();
  g.Press(InputEvent::KeyEvent(Key::P, true));
  EXPECT_FALSE(Paused()) << "the settings screen is on top";
  g.Press(InputEvent::KeyEvent(Key::Escape, true));
  EXPECT_FALSE(g.Get<PopupSetting>().IsShown()) << "Escape closed the settings";
  EXPECT_FALSE(Paused());
  // The settings are closed by now, so this message alone is what keeps P from pausing.
  MessageBroker::Default().Publish(StopControlUiGameMessage{true});
  g.Press(InputEvent::KeyEvent(Key::P, true));
  EXPECT_FALSE(Paused()) << "the level is over";
}

TEST_F(PauseKeys, LosingTheWindowFocusPausesAndMutesTheMusicUntilItComesBack) {
  auto& input = g.game.engine().input();
  input.SetWindowFocused(false);
  g.game.Step();
  EXPECT_TRUE(Paused());
  EXPECT_TRUE(SoundManager::Instance()->musicSource()->mute());
  input.SetWindowFocused(true);
  g.game.Step();
  EXPECT_TRUE(Paused()) << "the player resumes when ready";
  EXPECT_FALSE(SoundManager::Instance()->musicSource()->mute());
  // Music switched off stays off when the focus comes back.
  GameData::Instance().Music().SetValue(false);
  // The mute has two causes, focus and setting; getting the focus back clears just the first.
  input.SetWindowFocused(false);
  input.SetWindowFocused(true);
  EXPECT_TRUE(SoundManager::Instance()->musicSource()->mute());
}

}  // namespace
}  // namespace rb
