/*
 * Drives AudioSource against a NullAudioDevice, which keeps time without making sound, so the
 * tests can step past the end of a clip and look at channels and volumes. The scene supplies the
 * device and the resources as services, and sources reach the device through it. Sources are
 * either built in code or instantiated from JSON, where waking and enabling decide when they play.
 * The last tests take the device away, before or during a source's life.
 */
#include "platform/audio/audio_source.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "platform/audio/null_audio_device.h"
#include "platform/audio/register_audio_components.h"
#include "platform/base/log.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/resources.h"
#include "platform/scene/scene.h"
#include "sound_folder.h"

namespace rb {
namespace {

using test::SoundFolder;

// The scene is declared last and so destroyed first, while the device its sources use still
// exists. The folder comes first because the resources read from its root.
class AudioSourceTest : public testing::Test {
 protected:
  AudioSourceTest() {
    folder.WriteWav("Audios/jingle", 0.5);
    folder.WriteWav("Audios/music", 2.0);
    // The type is spelled out so that the device is registered under its interface, which is what
    // the sources ask for, and not under NullAudioDevice.
    scene.SetService<AudioDevice>(&device);
    scene.SetService<Resources>(&resources);
  }

  std::shared_ptr<AudioClip> Clip(const std::string& path) { return AudioClip::Load(resources, device, path); }

  // Steps the device as the frame does, for `seconds` at 60 frames a second.
  void Run(double seconds) {
    // Adding 0.5 rounds to the nearest frame, so 0.45 s gives 27 steps even if the product comes
    // out slightly below 27.
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) device.Update(1.0 / 60);
  }

  SoundFolder folder;
  Resources resources{{folder.root}};
  NullAudioDevice device;
  Scene scene;
};

TEST_F(AudioSourceTest, PlaysUntilTheClipEndsThenReportsStopped) {
  auto& source = scene.CreateObject("Speaker").AddComponent<AudioSource>();
  EXPECT_FALSE(source.isPlaying());
  source.SetClip(Clip("Audios/jingle"));
  source.Play();
  EXPECT_TRUE(source.isPlaying());
  // 27 frames leave the 0.5 s clip just short of its end. The 6 frames that follow bring it to
  // 0.55 s.
  Run(0.45);
  EXPECT_TRUE(source.isPlaying());
  Run(0.1);
  EXPECT_FALSE(source.isPlaying());

  source.Play();  // replays from the start
  EXPECT_TRUE(source.isPlaying());
  source.Stop();
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, LoopKeepsPlayingAndPauseResumes) {
  auto& source = scene.CreateObject("Music").AddComponent<AudioSource>();
  source.SetClip(Clip("Audios/music"));
  source.SetLoop(true);
  source.Play();
  // Longer than two passes of the 2 s clip.
  Run(5);
  EXPECT_TRUE(source.isPlaying());
  source.Pause();
  // A paused source does not count as playing.
  EXPECT_FALSE(source.isPlaying());
  source.UnPause();
  EXPECT_TRUE(source.isPlaying());
}

TEST_F(AudioSourceTest, MuteSilencesWithoutStoppingAndVolumeIsClamped) {
  auto& source = scene.CreateObject("Speaker").AddComponent<AudioSource>();
  source.SetClip(Clip("Audios/music"));
  source.SetVolume(0.6f);
  source.Play();
  ASSERT_EQ(device.OpenChannelCount(), 1);
  // The first channel a fresh device opens is 0, and the count above shows that it is the only
  // one.
  const int ch = 0;

  // Mute acts on the device's volume only. The source keeps its own volume and goes on playing, so
  // unmuting can restore the latest value set, here 0.3.
  source.SetMute(true);
  EXPECT_TRUE(source.mute());
  EXPECT_TRUE(source.isPlaying());
  EXPECT_FLOAT_EQ(device.Volume(ch), 0.0f);
  source.SetVolume(0.3f);  // remembered while muted
  EXPECT_FLOAT_EQ(device.Volume(ch), 0.0f);
  source.Play();  // a new play stays muted
  EXPECT_FLOAT_EQ(device.Volume(ch), 0.0f);
  source.SetMute(false);
  EXPECT_FLOAT_EQ(device.Volume(ch), 0.3f);

  // Values outside 0 to 1 are clamped: 1.7 becomes 1 and -1 becomes 0.
  source.SetVolume(1.7f);
  EXPECT_FLOAT_EQ(source.volume(), 1.0f);
  source.SetVolume(-1.0f);
  EXPECT_FLOAT_EQ(source.volume(), 0.0f);
}

TEST_F(AudioSourceTest, EachSourcePlaysOnItsOwnChannel) {
  auto& a = scene.CreateObject("A").AddComponent<AudioSource>();
  auto& b = scene.CreateObject("B").AddComponent<AudioSource>();
  a.SetClip(Clip("Audios/jingle"));
  b.SetClip(Clip("Audios/music"));
  a.Play();
  b.Play();
  EXPECT_EQ(device.OpenChannelCount(), 2);
  // One second is past the end of the 0.5 s jingle but within the 2 s music.
  Run(1);
  EXPECT_FALSE(a.isPlaying());
  EXPECT_TRUE(b.isPlaying());
}

TEST_F(AudioSourceTest, ChangingTheClipStopsTheOldOne) {
  auto& source = scene.CreateObject("Speaker").AddComponent<AudioSource>();
  source.SetClip(Clip("Audios/music"));
  source.Play();
  source.SetClip(Clip("Audios/jingle"));
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(source.clip()->name(), "jingle");
  // A null clip is allowed and makes Play do nothing.
  source.SetClip(nullptr);
  source.Play();
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, OneShotsOverlapTheClipAndStopWithTheSource) {
  auto& source = scene.CreateObject("Speaker").AddComponent<AudioSource>();
  source.SetClip(Clip("Audios/music"));
  source.Play();
  source.PlayOneShot(Clip("Audios/jingle"));
  source.PlayOneShot(Clip("Audios/jingle"), 0.5f);
  // One channel for the clip and one for each overlapping one-shot.
  EXPECT_EQ(device.OpenChannelCount(), 3);
  EXPECT_EQ(source.clip()->name(), "music");
  // Stops the one-shots too. If one went on, isPlaying would still be true.
  source.Stop();
  EXPECT_FALSE(source.isPlaying());

  // A one-shot alone counts as playing until it ends; finished ones give their channel back.
  source.PlayOneShot(Clip("Audios/jingle"));
  EXPECT_TRUE(source.isPlaying());
  Run(0.6);
  EXPECT_FALSE(source.isPlaying());
  source.PlayOneShot(Clip("Audios/jingle"));
  // The clip's own channel stays open while stopped, so two means that the new one-shot is the
  // only other one open and the finished ones hold none.
  EXPECT_EQ(device.OpenChannelCount(), 2);
}

TEST_F(AudioSourceTest, DisablingStopsAndDestroyingReleasesTheChannel) {
  auto& object = scene.CreateObject("Speaker");
  auto& source = object.AddComponent<AudioSource>();
  source.SetClip(Clip("Audios/music"));
  // Without this, enabling the source again would start the clip by itself and hide whether the
  // later Play calls work.
  source.SetPlayOnAwake(false);
  source.Play();
  source.SetEnabled(false);
  EXPECT_FALSE(source.isPlaying());
  source.Play();  // a disabled source stays silent
  EXPECT_FALSE(source.isPlaying());

  source.SetEnabled(true);
  source.Play();
  object.SetActive(false);
  EXPECT_FALSE(source.isPlaying());
  object.SetActive(true);
  source.Play();
  EXPECT_TRUE(source.isPlaying());

  scene.Destroy(object);
  // Destroy only marks the object. The channel count is checked once the flush has really removed
  // it.
  scene.FlushDestroyed();
  EXPECT_EQ(device.OpenChannelCount(), 0);
}

TEST_F(AudioSourceTest, PlayOnAwakeLoadsTheClipFieldAndPlaysEachTimeItIsEnabled) {
  // Makes the "AudioSource" type name known, which instantiating from JSON depends on.
  RegisterAudioComponents();
  nlohmann::json definition = {
      {"name", "Music"},
      {"components",
       {{{"type", "AudioSource"}, {"_clip", "Audios/music"}, {"_loop", true}, {"_volume", 0.7}, {"_playOnAwake", true}}}}};
  std::vector<JsonError> errors;
  GameObject* object = resources.InstantiateJson(scene, definition, "test", nullptr, &errors);
  ASSERT_TRUE(object) << (errors.empty() ? "" : errors[0].message);
  auto* source = object->GetComponent<AudioSource>();
  ASSERT_TRUE(source);
  ASSERT_TRUE(source->clip());
  EXPECT_EQ(source->clip()->resourcePath(), "Audios/music");
  EXPECT_TRUE(source->loop());
  EXPECT_FLOAT_EQ(source->volume(), 0.7f);
  EXPECT_TRUE(source->isPlaying());
  // Runs past the clip's 2 s, so the source is still playing only if the loop field was applied.
  Run(3);
  EXPECT_TRUE(source->isPlaying());

  object->SetActive(false);
  EXPECT_FALSE(source->isPlaying());
  // Enabling again starts the clip without a call to Play.
  object->SetActive(true);
  EXPECT_TRUE(source->isPlaying());
}

// Plays its object's source from Awake, before the source's own Awake and OnEnable have run.
class PlaysInAwake : public Component {
 protected:
  void Awake() override { GetComponent<AudioSource>()->Play(); }
};

// Components wake in the order listed, so Play arrives before the source has woken. The source
// must therefore be able to find its clip at that point, and its own waking must not stop the
// sound. _playOnAwake is false, so only that early call can have started it.
TEST_F(AudioSourceTest, AnotherComponentMayPlayItFromAwakeOfTheSameInstance) {
  RegisterAudioComponents();
  ComponentRegistry::Instance().Register<PlaysInAwake>("PlaysInAwake");
  nlohmann::json definition = {
      {"name", "Manager"},
      {"components", {{{"type", "PlaysInAwake"}},
                      {{"type", "AudioSource"}, {"_clip", "Audios/music"}, {"_playOnAwake", false}}}}};
  GameObject* object = resources.InstantiateJson(scene, definition, "test", nullptr, nullptr);
  ASSERT_TRUE(object);
  EXPECT_TRUE(object->GetComponent<AudioSource>()->isPlaying());
}

TEST_F(AudioSourceTest, MissingClipPlaysNothingAndNamesThePath) {
  std::vector<std::string> errors;
  // The handle keeps the sink connected for the whole test. The vector is declared first so that
  // it outlives the sink writing to it.
  auto capture = Log::AddCaptureSink([&](LogLevel level, std::string_view text) {
    if (level == LogLevel::Error) errors.emplace_back(text);
  });
  // Loading a missing clip directly returns null without logging, which is why exactly one error
  // is expected at the end.
  EXPECT_EQ(Clip("Audios/nothing"), nullptr);

  RegisterAudioComponents();
  nlohmann::json definition = {{"name", "Speaker"},
                               {"components", {{{"type", "AudioSource"}, {"_clip", "Audios/nothing"}}}}};
  GameObject* object = resources.InstantiateJson(scene, definition, "test", nullptr, nullptr);
  ASSERT_TRUE(object);
  auto* source = object->GetComponent<AudioSource>();
  ASSERT_TRUE(source);
  EXPECT_EQ(source->clip(), nullptr);
  source->Play();
  source->PlayOneShot(nullptr);
  EXPECT_FALSE(source->isPlaying());
  // The single error comes from the source's clip field and names both the path and the object.
  // Playing without a clip adds no more.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("Audios/nothing"), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("Speaker"), std::string::npos) << errors[0];
}

// The scene has no audio service here, so every call has to manage without a device, and so does
// destroying the source.
TEST(AudioSourceWithoutDevice, EveryCallIsASilentNoOp) {
  Scene scene;
  auto& object = scene.CreateObject("Speaker");
  auto& source = object.AddComponent<AudioSource>();
  source.Play();
  source.PlayOneShot(nullptr);
  source.SetMute(true);
  source.SetVolume(0.5f);
  source.Pause();
  source.UnPause();
  source.Stop();
  EXPECT_FALSE(source.isPlaying());
  scene.Destroy(object);
  scene.FlushDestroyed();
}

TEST(AudioSourceOutlivingDevice, FallsSilentWhenTheDeviceIsGone) {
  SoundFolder folder;
  folder.WriteWav("Audios/music", 2.0);
  Resources resources{{folder.root}};
  Scene scene;
  // Held by pointer so that it can be destroyed before the scene and the source.
  auto device = std::make_unique<NullAudioDevice>();
  scene.SetService<AudioDevice>(device.get());
  auto& source = scene.CreateObject("Speaker").AddComponent<AudioSource>();
  source.SetClip(AudioClip::Load(resources, *device, "Audios/music"));
  source.Play();
  // The service is withdrawn before the device is destroyed, so the scene never hands out a
  // dangling pointer. The source still holds a clip loaded for that device and must answer as
  // stopped.
  scene.SetService<AudioDevice>(nullptr);
  device.reset();
  EXPECT_FALSE(source.isPlaying());
  source.Stop();
  source.Play();
}

}  // namespace
}  // namespace rb
