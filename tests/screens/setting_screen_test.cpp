/*
 * Checks that a switch or language picked on one screen reaches the store, the sound sources and
 * the other screens, hidden ones included. Sound and Music are separate values in GameData: a
 * button press changes one, and the icons, the mute flags and the store are then read to see that
 * they followed. Language works the same way for texts. The last test reads stored switches back
 * after dropping the values in memory.
 */
#include <gtest/gtest.h>

#include "core/message_broker.h"
#include "platform/audio/audio_source.h"
#include "platform/store/key_value_store.h"
#include "platform/engine/engine.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progress/game_storage.h"
#include "screens/hud_screens_game.h"
#include "screens/popup_pause.h"
#include "screens/popup_select_langague.h"
#include "screens/popup_setting.h"
#include "sound/sound_manager.h"

namespace rb {
namespace {

class Settings : public ::testing::Test {
 protected:
  std::string Sprite(const std::string& path) { return g.Find(path).GetComponent<Image>()->sprite().path; }
  ScreensGame g;
};

TEST_F(Settings, OpenShowsTheScreenAndLeavesTheClockAlone) {
  MessageBroker::Default().Publish(PopupSetting::Message{});
  EXPECT_TRUE(g.Get<PopupSetting>().IsShown());
  EXPECT_EQ(GameData::Instance().CurrentScreen, TypeScreen::setting);
  // The settings screen, unlike the pause screen, does not stop the game clock.
  EXPECT_EQ(g.timeScale(), 1);
  ASSERT_TRUE(g.Click("PopupSetting/Panel/Close"));
  EXPECT_FALSE(g.Get<PopupSetting>().IsShown());
}

TEST_F(Settings, SoundSwitchedOnThePauseScreenShowsEverywhereAndIsStored) {
  MessageBroker::Default().Publish(PopupPause::Message{});
  ASSERT_TRUE(g.Click("PopupPause/Panel/Sound"));
  EXPECT_FALSE(GameData::Instance().Sound().Value());
  // The -1 fallback tells a stored 0 from a key that was not written.
  EXPECT_EQ(g.game.engine().store().GetInt("Sound", -1), 0);
  EXPECT_EQ(Sprite("PopupPause/Panel/Sound/Icon"), "Screens/Icons/sound_off");
  // The settings screen was not opened here, so its icon has to follow the value itself rather
  // than refresh on opening.
  EXPECT_EQ(Sprite("PopupSetting/Panel/SoundRow/Sound/Icon"), "Screens/Icons/sound_off");
  EXPECT_EQ(Sprite("GamePlayUi/Sound"), "Screens/Icons/hud_sound_off");
  // The coin source stands for the sound effects here; the music source must stay unmuted under
  // the Sound switch.
  EXPECT_TRUE(SoundManager::Instance()->coinSource()->mute());
  EXPECT_FALSE(SoundManager::Instance()->musicSource()->mute());
  // Music is its own switch.
  EXPECT_EQ(Sprite("PopupSetting/Panel/MusicRow/Music/Icon"), "Screens/Icons/music_on");
}

TEST_F(Settings, MusicSwitchedOnTheSettingsScreenMutesOnlyTheMusic) {
  MessageBroker::Default().Publish(PopupSetting::Message{});
  ASSERT_TRUE(g.Click("PopupSetting/Panel/MusicRow/Music"));
  EXPECT_EQ(g.game.engine().store().GetInt("Music", -1), 0);
  EXPECT_EQ(Sprite("PopupPause/Panel/Music/Icon"), "Screens/Icons/music_off");
  EXPECT_TRUE(SoundManager::Instance()->musicSource()->mute());
  EXPECT_FALSE(SoundManager::Instance()->coinSource()->mute());
  ASSERT_TRUE(g.Click("PopupSetting/Panel/MusicRow/Music"));
  EXPECT_EQ(g.game.engine().store().GetInt("Music", -1), 1);
  EXPECT_FALSE(SoundManager::Instance()->musicSource()->mute());
}

TEST_F(Settings, LanguageOpensAboveTheStillOpenSettings) {
  MessageBroker::Default().Publish(PopupSetting::Message{});
  ASSERT_TRUE(g.Click("PopupSetting/Panel/Language"));
  EXPECT_TRUE(g.Get<PopupSelectLangague>().IsShown());
  EXPECT_TRUE(g.Get<PopupSetting>().IsShown());
  // The current screen stays at setting with the language list on top, so the list does not count
  // as a screen of its own here.
  EXPECT_EQ(GameData::Instance().CurrentScreen, TypeScreen::setting);
  // The settings below cannot be pressed through the language screen.
  g.Tap("PopupSetting/Panel/Close");
  EXPECT_TRUE(g.Get<PopupSetting>().IsShown());
  g.Tap("PopupSelectLangague/Panel/Close");
  EXPECT_FALSE(g.Get<PopupSelectLangague>().IsShown());
  EXPECT_TRUE(g.Get<PopupSetting>().IsShown());
}

TEST_F(Settings, ALanguageRowSwitchesEveryTextAtOnceAndIsStored) {
  auto text = [&](const std::string& path) { return g.Find(path).GetComponent<Text>()->text(); };
  auto ticked = [&](const std::string& code) {
    return g.Find("PopupSelectLangague/Panel/List/" + code + "/Check").activeSelf();
  };
  MessageBroker::Default().Publish(PopupSetting::Message{});
  ASSERT_TRUE(g.Click("PopupSetting/Panel/Language"));
  EXPECT_EQ(g.Get<PopupSelectLangague>().RowCodes(), (std::vector<std::string>{"en", "es", "fr"}));
  EXPECT_EQ(text("PopupSelectLangague/Panel/List/fr/Label"), "Français");
  // English is in use before any pick, so its row carries the tick.
  EXPECT_TRUE(ticked("en"));
  ASSERT_TRUE(g.Click("PopupSelectLangague/Panel/List/fr"));
  // The screens beneath and the hidden pause screen alike.
  EXPECT_EQ(text("PopupSetting/Panel/Title"), "RÉGLAGES");
  EXPECT_EQ(text("PopupSelectLangague/Panel/Title"), "LANGUE");
  EXPECT_EQ(text("PopupPause/Panel/Resume/Label"), "Reprendre");
  EXPECT_TRUE(ticked("fr"));
  EXPECT_FALSE(ticked("en"));
  EXPECT_EQ(g.game.engine().store().GetString("Language", ""), "fr");
  // Switching back goes through the same kind of row and leaves the list open, so a player can try
  // several languages one after another.
  ASSERT_TRUE(g.Click("PopupSelectLangague/Panel/List/en"));
  EXPECT_EQ(text("PopupSetting/Panel/Title"), "SETTINGS");
  EXPECT_TRUE(g.Get<PopupSelectLangague>().IsShown());
}

// A stored "off" is read back off by the next run, and the switches start from it.
TEST(SettingsStore, StoredSwitchesAreReadBackAtTheNextStart) {
  // Kept alive to the end because the store belongs to its engine and is bound again below.
  ScreensGame first;
  auto& store = first.game.engine().store();
  GameData::Instance().Sound().SetValue(false);
  GameData::Instance().Music().SetValue(false);
  EXPECT_EQ(store.GetInt("Sound", -1), 0);
  // Drops the values in memory before the store is bound again, so the off states read afterwards
  // have to come from the store.
  GameData::ResetForTests();
  GameStorage::BindStore(&store);
  EXPECT_FALSE(GameData::Instance().Sound().Value());
  EXPECT_FALSE(GameData::Instance().Music().Value());
}

}  // namespace
}  // namespace rb
