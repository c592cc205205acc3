/*
 * Checks the silent device on its own, without sources or a scene. Time moves only when Update is
 * called, so positions and endings can be worked out exactly. A channel is opened, given a clip,
 * stepped and closed, and its number may then be handed out again, so much of the checking is
 * about state that must not survive a close. The last tests cover AudioClip::Load, whose cache
 * belongs to one device.
 */
#include "platform/audio/null_audio_device.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/base/log.h"
#include "platform/scene/resources.h"
#include "sound_folder.h"

namespace rb {
namespace {

using test::SoundFolder;

class NullAudioDeviceTest : public testing::Test {
 protected:
  // Writes the sound before loading it, so each test states the length it needs.
  std::shared_ptr<AudioClip> Clip(const std::string& name, double seconds) {
    folder.WriteWav("Audios/" + name, seconds);
    return AudioClip::Load(resources, device, "Audios/" + name);
  }

  SoundFolder folder;
  Resources resources{{folder.root}};
  NullAudioDevice device;
};

TEST_F(NullAudioDeviceTest, SoundEndsWhenItsLengthHasPassed) {
  auto clip = Clip("beep", 0.5);
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->name(), "beep");
  EXPECT_NEAR(clip->length(), 0.5, 1e-4);
  int ch = device.OpenChannel();
  device.Play(ch, *clip, false);
  EXPECT_TRUE(device.IsPlaying(ch));
  EXPECT_EQ(device.ClipName(ch), "beep");
  // 29 steps reach 0.483 s of the 0.5 s clip. Two more reach 0.517 s, so the test does not depend
  // on how the sum of 30 steps rounds at the very end.
  for (int i = 0; i < 29; ++i) device.Update(1.0 / 60);
  EXPECT_TRUE(device.IsPlaying(ch));
  device.Update(1.0 / 60);
  device.Update(1.0 / 60);
  EXPECT_FALSE(device.IsPlaying(ch));
}

TEST_F(NullAudioDeviceTest, LoopWrapsAndPauseHoldsThePosition) {
  auto clip = Clip("loop", 1.0);
  int ch = device.OpenChannel();
  device.Play(ch, *clip, true);
  // A single step may cross several loops: 2.25 s into a 1 s clip leaves the position at 0.25.
  device.Update(2.25);
  EXPECT_TRUE(device.IsPlaying(ch));
  EXPECT_NEAR(device.Position(ch), 0.25, 1e-9);

  device.Pause(ch);
  EXPECT_FALSE(device.IsPlaying(ch));
  EXPECT_TRUE(device.IsPaused(ch));
  // Time passes for the device but not for the paused channel, so it resumes from the same place.
  device.Update(5);
  EXPECT_NEAR(device.Position(ch), 0.25, 1e-9);
  device.Resume(ch);
  EXPECT_TRUE(device.IsPlaying(ch));

  device.Play(ch, *clip, true);  // restarts from the top
  EXPECT_NEAR(device.Position(ch), 0, 1e-9);
}

TEST_F(NullAudioDeviceTest, ChannelsAreIndependentAndReusedAfterClose) {
  auto clip = Clip("beep", 1.0);
  int a = device.OpenChannel();
  int b = device.OpenChannel();
  EXPECT_NE(a, b);
  device.Play(a, *clip, false);
  device.Play(b, *clip, false);
  device.SetVolume(a, 0.25f);
  // Stopping leaves the channel open. Only CloseChannel lowers the open count.
  device.Stop(b);
  EXPECT_TRUE(device.IsPlaying(a));
  EXPECT_FALSE(device.IsPlaying(b));
  EXPECT_FLOAT_EQ(device.Volume(a), 0.25f);
  device.SetVolume(a, 3.0f);
  EXPECT_FLOAT_EQ(device.Volume(a), 1.0f);

  device.CloseChannel(a);
  EXPECT_FALSE(device.IsPlaying(a));
  EXPECT_EQ(device.OpenChannelCount(), 1);
  device.Play(a, *clip, false);  // closed: ignored
  EXPECT_FALSE(device.IsPlaying(a));
  // The closed number is handed out again, so a caller must not use a channel after closing it.
  EXPECT_EQ(device.OpenChannel(), a);
}

// Changes everything a channel remembers (clip, loop, volume, position and pause) before closing
// it, so anything left over shows up when the number is reused.
TEST_F(NullAudioDeviceTest, AReopenedChannelIsLikeAFreshOne) {
  auto clip = Clip("a_clip_with_a_long_name", 1.0);
  int used = device.OpenChannel();
  device.Play(used, *clip, true);
  device.SetVolume(used, 0.3f);
  device.Update(0.4);
  device.Pause(used);
  device.CloseChannel(used);
  int fresh = device.OpenChannel();
  ASSERT_EQ(fresh, used);
  EXPECT_FALSE(device.IsPlaying(fresh));
  EXPECT_FALSE(device.IsPaused(fresh));
  EXPECT_FLOAT_EQ(device.Volume(fresh), 1.0f);
  EXPECT_EQ(device.Position(fresh), 0);
  EXPECT_EQ(device.ClipName(fresh), "");
  // Playing once, it does not loop as the closed one did.
  auto shortClip = Clip("short", 0.1);
  device.Play(fresh, *shortClip, false);
  EXPECT_EQ(device.ClipName(fresh), "short");
  // Twice the clip's length in one step. A loop flag left from the earlier use would keep it
  // playing.
  device.Update(0.2);
  EXPECT_FALSE(device.IsPlaying(fresh));
}

TEST_F(NullAudioDeviceTest, ClipsAreCachedPerDevice) {
  auto first = Clip("coin", 0.2);
  auto again = AudioClip::Load(resources, device, "Audios/coin");
  // The same object, not merely an equal one: the second load comes from the cache.
  EXPECT_EQ(first, again);
  NullAudioDevice other;
  // Another device gets its own clip, even for the same path and resources.
  EXPECT_NE(AudioClip::Load(resources, other, "Audios/coin"), first);
}

TEST_F(NullAudioDeviceTest, MissingClipIsNullAndCorruptClipIsReportedWithItsFile) {
  std::vector<std::string> lines;
  // Captures every level, so the emptiness check below also rules out warnings.
  auto capture = Log::AddCaptureSink([&](LogLevel, std::string_view text) { lines.emplace_back(text); });

  EXPECT_EQ(AudioClip::Load(resources, device, "Audios/nothing"), nullptr);
  EXPECT_TRUE(lines.empty()) << "the caller reports a missing clip in its own words";

  // The file exists but cannot be read as sound. Unlike a missing one, this is logged by the
  // loader, in one line giving both the resource path and the file name.
  folder.WriteFile("Audios/broken.wav", "garbage");
  EXPECT_EQ(AudioClip::Load(resources, device, "Audios/broken"), nullptr);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("Audios/broken"), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find("broken.wav"), std::string::npos) << lines[0];

  // Fixed on disk, it loads on the next try.
  folder.WriteWav("Audios/broken", 0.1);
  // The failure must not have been cached, or the repaired file would still give null.
  EXPECT_NE(AudioClip::Load(resources, device, "Audios/broken"), nullptr);
}

}  // namespace
}  // namespace rb
