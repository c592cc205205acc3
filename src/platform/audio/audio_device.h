#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "platform/audio/audio_clip.h"

namespace rb {

// Where sound goes. The engine owns one and publishes it to components with
// scene.SetService<AudioDevice>(&device); it must outlive the clips' playback,
// but sources and clips that outlive it are safe (they fall silent).
//
// Sound plays on channels. A player (an AudioSource) opens a channel of its own,
// plays clips on it and closes it when it is done; channel ids are >= 0 and are
// reused after Close. Calls with a channel that is not open are ignored.
class AudioDevice {
 public:
  AudioDevice();
  virtual ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  // The clip of a sound file, decoded once and kept while the device lives. Null
  // when it cannot be decoded; the error is logged with the file name.
  std::shared_ptr<AudioClip> LoadClip(const std::filesystem::path& file, const std::string& resourcePath);
  void ClearClipCache() { _clips.clear(); }

  virtual int OpenChannel() = 0;
  // Stops the channel and gives it back.
  virtual void CloseChannel(int channel) = 0;
  // Starts the clip from its beginning, cutting off whatever the channel played.
  virtual void Play(int channel, const AudioClip& clip, bool loop) = 0;
  virtual void Stop(int channel) = 0;
  virtual void Pause(int channel) = 0;
  virtual void Resume(int channel) = 0;
  // True while a sound plays on the channel; false when stopped, ended or paused.
  virtual bool IsPlaying(int channel) const = 0;
  virtual bool IsPaused(int channel) const = 0;
  // 0..1. Muting is volume 0: the sound keeps running silently.
  virtual void SetVolume(int channel, float volume) = 0;
  virtual float Volume(int channel) const = 0;
  // Once a frame with the frame's real seconds; the null device ends sounds here.
  virtual void Update(double dt) = 0;
  // False when nothing is heard (headless, or no sound device could be opened).
  virtual bool IsAudible() const = 0;
  // True while a play waits for its clip's decoding: Update must keep being called.
  virtual bool Waiting() const { return false; }

  // Expires with the device, so holders of channels know when to stop using them.
  std::weak_ptr<void> lifetime() const { return _alive; }

 protected:
  // Decodes one file; null with the reason in error.
  virtual std::shared_ptr<AudioClip> DecodeClip(const std::filesystem::path& file, const std::string& resourcePath,
                                                std::string& error) = 0;

 private:
  std::map<std::string, std::shared_ptr<AudioClip>> _clips;  // by file
  std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace rb
