#pragma once

#include <memory>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"
#include "platform/scene/object_ref.h"
#include "platform/scene/type_builder.h"

namespace rb {

class AudioDevice;

// Plays a clip on a channel of its own, through the scene's AudioDevice service.
// Without a device (a bare scene) every call is a silent no-op. A source plays only
// while it is active and enabled; it stops when disabled and releases its channel
// when destroyed. With _playOnAwake it plays its clip each time it is enabled.
class AudioSource : public Component {
 public:
  AudioSource();
  ~AudioSource() override;

  static void Describe(TypeBuilder<AudioSource>& t);

  // Changing the clip stops what the source was playing. Null leaves it without a clip.
  void SetClip(std::shared_ptr<AudioClip> clip);
  const std::shared_ptr<AudioClip>& clip() const { return _clipAsset; }

  // Plays the clip from its start (restarting it when already playing); nothing without a clip.
  void Play();
  // Stops the clip and every one-shot.
  void Stop();
  // Holds the clip and one-shots where they are; UnPause goes on from there.
  void Pause();
  void UnPause();
  // True while the clip or a one-shot is sounding (also when muted); false while paused.
  bool isPlaying() const;

  // A muted source keeps playing silently.
  void SetMute(bool mute);
  bool mute() const { return _mute; }
  // 0..1; values outside are clamped.
  void SetVolume(float volume);
  float volume() const { return _volume; }
  // Takes effect at the next Play.
  void SetLoop(bool loop) { _loop = loop; }
  bool loop() const { return _loop; }
  bool playOnAwake() const { return _playOnAwake; }
  void SetPlayOnAwake(bool play) { _playOnAwake = play; }

  // Plays a clip once over whatever the source plays, at volume x volumeScale; the
  // source's clip is untouched. Stop, Pause, mute and volume apply to it too.
  void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  struct OneShot {
    int channel;
    float scale;
  };
  // The device the channels came from; null once it is gone.
  AudioDevice* BoundDevice() const;
  // The device to play on: the bound one, else the scene's (binding it).
  AudioDevice* Device();
  // Active and enabled (also when another component's Awake calls before this one's OnEnable).
  bool CanPlay() const;
  float ChannelVolume(float scale) const { return _mute ? 0.0f : _volume * scale; }
  // Loads the clip named by _clip, once; a missing one is reported.
  void LoadClipField();
  void ApplyVolume();
  void ReleaseFinishedOneShots();
  void ReleaseChannels();

  // Serialised.
  ResourcePath _clip;
  bool _loop = false;
  bool _mute = false;
  float _volume = 1.0f;
  bool _playOnAwake = true;

  std::shared_ptr<AudioClip> _clipAsset;
  bool _clipFieldLoaded = false;
  AudioDevice* _device = nullptr;
  std::weak_ptr<void> _deviceAlive;
  int _channel = -1;
  std::vector<OneShot> _oneShots;
};

}  // namespace rb
