#include "platform/audio/sdl_audio_device.h"

#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/scene/resources.h"
#include "platform/base/log.h"
#include "platform/scene/scene.h"
#include "sound_folder.h"

namespace rb {
namespace {

// Runs on whatever driver SDL_AUDIODRIVER names (dummy in the test runs); with no
// device at all the same calls go to the silent fallback, so the test holds either way.
TEST(SdlAudioDevice, PlaysAGeneratedClipOnASourceChannel) {
  SdlAudioDevice device;
  Resources resources({std::filesystem::path(RB_GENERATED_DIR)});
  auto clip = AudioClip::Load(resources, device, "Audios/sfx_music_menu");
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->name(), "sfx_music_menu");
  EXPECT_NEAR(clip->length(), 36.0, 0.05);

  Scene scene;
  scene.SetService<AudioDevice>(&device);
  auto& object = scene.CreateObject("Music");
  auto& source = object.AddComponent<AudioSource>();
  source.SetClip(clip);
  source.SetVolume(0.5f);
  source.Play();
  EXPECT_TRUE(source.isPlaying());
  source.Pause();
  EXPECT_FALSE(source.isPlaying());
  source.UnPause();
  EXPECT_TRUE(source.isPlaying());
  source.SetMute(true);
  EXPECT_TRUE(source.isPlaying());
  source.Stop();
  EXPECT_FALSE(source.isPlaying());
  scene.Destroy(object);
  scene.FlushDestroyed();
}

TEST(SdlAudioDevice, GrowsWhenEveryChannelIsTaken) {
  SdlAudioDevice device;
  std::vector<int> channels;
  for (int i = 0; i < SdlAudioDevice::kInitialChannels + 3; ++i) channels.push_back(device.OpenChannel());
  std::sort(channels.begin(), channels.end());
  EXPECT_GE(channels.front(), 0);
  EXPECT_EQ(std::adjacent_find(channels.begin(), channels.end()), channels.end()) << "a channel was handed out twice";
  for (int c : channels) device.CloseChannel(c);
}

// Updates the device until the channel's waiting play has started or given up.
void UpdateUntilDecoded(SdlAudioDevice& device, int channel) {
  // Waiting, the channel counts as playing (or paused) with nothing on the mixer.
  auto waiting = [&] { return (device.IsPlaying(channel) || device.IsPaused(channel)) && !Mix_Playing(channel); };
  for (int i = 0; i < 500 && waiting(); ++i) {
    device.Update(0.01);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

// A clip decodes on a worker: a play asked for meanwhile counts as playing, keeps a
// pause asked for meanwhile, and starts once the samples are there.
TEST(SdlAudioDevice, APlayWaitingForItsDecodeStartsOnceDecodedWithItsPauseKept) {
  SdlAudioDevice device;
  if (!device.IsAudible()) GTEST_SKIP() << "no sound device";
  Resources resources({std::filesystem::path(RB_GENERATED_DIR)});
  auto clip = AudioClip::Load(resources, device, "Audios/sfx_music_gameplay");
  ASSERT_TRUE(clip);
  int channel = device.OpenChannel();
  device.Play(channel, *clip, true);
  EXPECT_TRUE(device.IsPlaying(channel));
  device.Pause(channel);
  EXPECT_TRUE(device.IsPaused(channel));
  EXPECT_FALSE(device.IsPlaying(channel));
  UpdateUntilDecoded(device, channel);
  EXPECT_TRUE(Mix_Playing(channel)) << "started on the mixer";
  EXPECT_TRUE(device.IsPaused(channel));
  device.Resume(channel);
  EXPECT_TRUE(device.IsPlaying(channel));
  device.Stop(channel);
  EXPECT_FALSE(device.IsPlaying(channel));
  device.CloseChannel(channel);
}

TEST(SdlAudioDevice, AClipThatFailsToDecodeIsLoggedAndStaysSilent) {
  SdlAudioDevice device;
  if (!device.IsAudible()) GTEST_SKIP() << "no sound device";
  // A header that promises a second of Vorbis, and nothing a decoder can use.
  std::string first = "OggS" + std::string(23, '\0') + "\x01vorbis";
  test::SoundFolder::Put32(first, 0);
  first += '\x01';
  test::SoundFolder::Put32(first, 22050);
  first += std::string(12, '\0');
  std::string last = "OggS" + std::string(2, '\0');
  test::SoundFolder::Put32(last, 22050);
  last += std::string(24, '\0');
  test::SoundFolder folder;
  folder.WriteFile("Audios/broken.ogg", first + last);
  Resources resources({folder.root});
  std::vector<std::string> lines;
  auto capture = Log::AddCaptureSink([&](LogLevel, std::string_view text) { lines.emplace_back(text); });
  auto clip = AudioClip::Load(resources, device, "Audios/broken");
  ASSERT_TRUE(clip) << "the header reads";
  int channel = device.OpenChannel();
  device.Play(channel, *clip, false);
  UpdateUntilDecoded(device, channel);
  EXPECT_FALSE(device.IsPlaying(channel));
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("Audios/broken"), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find("broken.ogg"), std::string::npos) << lines[0];
  device.CloseChannel(channel);
}

}  // namespace
}  // namespace rb
