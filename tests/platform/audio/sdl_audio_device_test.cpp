#include "platform/audio/sdl_audio_device.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/audio/audio_source.h"
#include "platform/scene/resources.h"
#include "platform/scene/scene.h"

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

}  // namespace
}  // namespace rb
