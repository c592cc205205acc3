/*
 * Checks which clip lands on which audio source when SoundManager is called, how the music fades
 * between tracks, and how the switches mute. The fixture loads one small scene for each test, and
 * the tests read the outcome off the scene's sources by name. Effects are checked right after the
 * call, while the fade tests step frames to let time pass. GameData outlives a single game, so it
 * is reset before and after each test.
 */
#include "sound/sound_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "flow/game_data.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/base/log.h"
#include "platform/engine/engine.h"
#include "platform/scene/scene.h"
#include "platform/store/key_value_store.h"
#include "sound/register_sound_components.h"
#include "support/headless_game.h"

namespace rb {
namespace {

// The scene of tests/fixtures/screens_a/Scenes/sound: a manager with two effect sources.
class Sound : public ::testing::Test {
 protected:
  Sound() : game(Options()) { game.LoadScene("Scenes/sound"); }
  // This body runs before the members are destroyed, so the reset happens while the game still
  // exists.
  ~Sound() override { GameData::ResetForTests(); }
  // Evaluated as the argument that builds the game, so the reset and the component registration
  // are done before the scene loads. It is static because no member exists yet at that point.
  static HeadlessGame::Options Options() {
    GameData::ResetForTests();
    RegisterSoundComponents();
    HeadlessGame::Options options;
    options.contentRoots = {HeadlessGame::FixturesDir() / "screens_a"};
    return options;
  }
  SoundManager& manager() { return *SoundManager::Instance(); }
  // The name must be that of an object under Game/SoundPair that carries an AudioSource.
  AudioSource& Source(const std::string& name) {
    return *game.scene().Find("Game/SoundPair/" + name)->GetComponent<AudioSource>();
  }
  // A source without a clip reads as an empty string, which lets a test compare against "nothing
  // loaded yet".
  static std::string ClipOf(const AudioSource& source) { return source.clip() ? source.clip()->name() : ""; }
  HeadlessGame game;
};

// The table pairs each call with the source and clip it must reach; a new effect needs a row here.
TEST_F(Sound, EveryNamedEffectPlaysItsClipOnItsSource) {
  using Op = void (SoundManager::*)();
  struct Case {
    Op op;
    const char* source;
    const char* clip;
  };
  const Case cases[] = {
      {&SoundManager::ClickBtn, "Effect0", "sfx_click_btn"},
      {&SoundManager::ClickBtnStart, "Effect0", "sfx_start_btn"},
      {&SoundManager::win, "Jingle", "sfx_win"},
      {&SoundManager::Lose, "Jingle", "sfx_lose"},
      {&SoundManager::Revive, "Jingle", "sfx_revive"},
      {&SoundManager::coin2, "Coin", "sfx_coin2"},
      {&SoundManager::Star, "Effect0", "sfx_get_star"},
      {&SoundManager::Key, "Effect0", "sfx_get_key"},
      {&SoundManager::OpenDoor, "Effect0", "sfx_open_door"},
      {&SoundManager::Destination, "Effect0", "sfx_destination"},
      {&SoundManager::CheckPoint, "Effect0", "sfx_check_point"},
      {&SoundManager::PlayerHurt, "Effect0", "sfx_hurt"},
      {&SoundManager::DropWater, "Effect0", "sfx_drop_water"},
      {&SoundManager::KillEnemy, "Effect0", "sfx_kill_enemy"},
      {&SoundManager::Teleport, "Effect0", "sfx_teleport"},
      {&SoundManager::PickPlayer, "Effect0", "sfx_pick_player"},
      {&SoundManager::UnlockNewPlayer, "Effect0", "sfx_unlock_new_player"},
      {&SoundManager::UnlockFail, "Effect0", "sfx_unlock_fail"},
      {&SoundManager::StoneRoll, "Effect0", "sfx_stone_roll"},
      {&SoundManager::RopeSnap, "Effect0", "sfx_rope_snap"},
  };
  for (const Case& c : cases) {
    // Both pool sources are stopped before each call, so the pool starts from Effect0 again.
    // Without this the second pooled effect would go to Effect1 and its row would fail.
    for (const char* name : {"Effect0", "Effect1"}) Source(name).Stop();
    (manager().*c.op)();
    EXPECT_EQ(ClipOf(Source(c.source)), c.clip);
    EXPECT_TRUE(Source(c.source).isPlaying()) << c.clip;
  }
}

// Forty calls give the random choice ample room to show both clips. Comparing whole sets also
// fails the test if a third clip turns up.
TEST_F(Sound, CoinPlaysEitherCoinClipOnTheCoinSource) {
  std::set<std::string> heard;
  for (int i = 0; i < 40; ++i) {
    manager().coin();
    heard.insert(ClipOf(Source("Coin")));
  }
  EXPECT_EQ(heard, (std::set<std::string>{"sfx_coin", "sfx_coin2"}));
}

// No frame is stepped, so no clip can run out between the calls. Star takes Effect0, Key finds it
// busy and takes Effect1, and OpenDoor finds both busy and takes over Effect0, cutting the star
// clip short.
TEST_F(Sound, AFullPoolCutsOffItsFirstSource) {
  manager().Star();
  manager().Key();
  EXPECT_EQ(ClipOf(Source("Effect0")), "sfx_get_star");
  EXPECT_EQ(ClipOf(Source("Effect1")), "sfx_get_key");
  manager().OpenDoor();
  EXPECT_EQ(ClipOf(Source("Effect0")), "sfx_open_door");
  EXPECT_TRUE(Source("Effect0").isPlaying());
  EXPECT_EQ(ClipOf(Source("Effect1")), "sfx_get_key");
  // Off stops the source that plays that clip, and only it.
  manager().PlaySound("sfx_get_key", false);
  EXPECT_FALSE(Source("Effect1").isPlaying());
  EXPECT_TRUE(Source("Effect0").isPlaying());
}

TEST_F(Sound, MusicSwitchFadesDownChangesTrackAndRises) {
  AudioSource& music = Source("Music");
  manager().MusicGamePlay();
  // The new track waits for the fade down, so right after the call the source still has no clip.
  EXPECT_EQ(ClipOf(music), "");
  game.StepSeconds(0.35);
  // 0.35 s is 21 frames, part of the way down; the tolerance accepts 0.42 to 0.48.
  EXPECT_NEAR(music.volume(), 0.45f, 0.03f);
  game.StepSeconds(0.4);
  // By 0.75 s in all, the fade down is over and the track has been swapped; the next 0.7 s bring
  // the volume back up.
  EXPECT_EQ(ClipOf(music), "sfx_music_gameplay");
  EXPECT_TRUE(music.isPlaying());
  game.StepSeconds(0.7);
  EXPECT_FLOAT_EQ(music.volume(), SoundManager::kMusicVolume);

  // The win screen fades the music down under the jingle; the next level brings it back fresh.
  manager().FadeOutMusic();
  manager().win();
  game.StepSeconds(0.75);
  EXPECT_FLOAT_EQ(music.volume(), SoundManager::kMusicFadedVolume);
  // Fading out lowers the music but does not stop it.
  EXPECT_TRUE(music.isPlaying());
  EXPECT_EQ(ClipOf(Source("Jingle")), "sfx_win");
  // Two switches in a row with no frame between them: the later one must win, and 1.5 s is enough
  // for its fade down and rise.
  manager().MusicMenu();
  manager().MusicGamePlay();
  game.StepSeconds(1.5);
  EXPECT_EQ(ClipOf(music), "sfx_music_gameplay");
  EXPECT_EQ(manager().nameMusic(), "sfx_music_gameplay");
  EXPECT_FLOAT_EQ(music.volume(), SoundManager::kMusicVolume);
}

// Sixty frames with a time scale of 0 must leave the volume untouched. The fade is held, not
// dropped: once the clock runs again, 45 frames bring it to the faded volume without a second
// call.
TEST_F(Sound, FadesStandStillWhileTheGameClockIsStopped) {
  AudioSource& music = Source("Music");
  manager().FadeOutMusic();
  game.scene().time().timeScale = 0;
  game.StepSeconds(1);
  EXPECT_FLOAT_EQ(music.volume(), SoundManager::kMusicVolume);
  game.scene().time().timeScale = 1;
  game.StepSeconds(0.75);
  EXPECT_FLOAT_EQ(music.volume(), SoundManager::kMusicFadedVolume);
}

// The sound setting governs the four effect sources and the music setting only the music. No frame
// is stepped between a change and its check, so the sources have to follow at once.
TEST_F(Sound, SwitchesMuteTheirSourcesAndFollowChanges) {
  GameData& data = GameData::Instance();
  EXPECT_FALSE(Source("Effect0").mute());
  data.Sound().SetValue(false);
  for (const char* name : {"Effect0", "Effect1", "Coin", "Jingle"}) EXPECT_TRUE(Source(name).mute()) << name;
  EXPECT_FALSE(Source("Music").mute());
  data.Music().SetValue(false);
  EXPECT_TRUE(Source("Music").mute());
  data.Sound().SetValue(true);
  EXPECT_FALSE(Source("Coin").mute());
}

TEST_F(Sound, AMissingClipIsReportedAndNothingPlays) {
  std::vector<std::string> errors;
  // The sink writes into errors by reference, so it is declared after the vector and destroyed
  // before it.
  Subscription sink = Log::AddCaptureSink([&](LogLevel level, std::string_view text) {
    if (level == LogLevel::Error) errors.emplace_back(text);
  });
  manager().PlaySound("sfx_no_such_clip", true);
  // Comparing the whole list also requires that the error is reported exactly once.
  EXPECT_EQ(errors, (std::vector<std::string>{"Dont Find SOUND Clip With Name = sfx_no_such_clip"}));
  EXPECT_FALSE(Source("Effect0").isPlaying());
  EXPECT_EQ(Source("Effect0").clip(), nullptr);
}

TEST_F(Sound, TheInstanceIsTheManagerOfTheLiveScene) {
  SoundManager* first = SoundManager::Instance();
  ASSERT_NE(first, nullptr);
  game.engine().ReloadScene();
  game.Step();
  SoundManager* reloaded = SoundManager::Instance();
  ASSERT_NE(reloaded, nullptr);
  // Compared with the scene's own manager and not with the first pointer, which must not be used
  // after the reload; a new object could even have the same address.
  EXPECT_EQ(reloaded, game.scene().FindFirst<SoundManager>());
  reloaded->Star();
  EXPECT_EQ(ClipOf(Source("Effect0")), "sfx_get_star");
  game.scene().Clear();
  EXPECT_EQ(SoundManager::Instance(), nullptr);
}

TEST_F(Sound, ASoundButtonClicks) {
  ASSERT_TRUE(game.Click("Game/SoundPair/Click"));
  EXPECT_EQ(ClipOf(Source("Effect0")), "sfx_click_btn");
}

// The manager's own switches: stored under their keys, off by default, muting when on.
TEST_F(Sound, OwnSwitchesAreStoredAndMuteWhenOn) {
  auto& store = game.engine().store();
  EXPECT_FALSE(manager().SoundProperty().Value());
  // The fallback of -1 tells a stored 0 from a key that is absent.
  EXPECT_EQ(store.GetInt("SoundOn", -1), 0);
  manager().Initialize();
  EXPECT_FALSE(Source("Music").mute());
  // These switches work the other way round from the GameData settings above: true mutes here,
  // while false mutes there.
  manager().MusicProperty().SetValue(true);
  EXPECT_EQ(store.GetInt("MusicOn", -1), 1);
  EXPECT_TRUE(Source("Music").mute());
  manager().SoundProperty().SetValue(true);
  EXPECT_TRUE(Source("Effect1").mute());
}

}  // namespace
}  // namespace rb
