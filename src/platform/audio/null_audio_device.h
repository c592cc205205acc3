#pragma once

#include <string>
#include <vector>

#include "platform/audio/audio_device.h"

namespace rb {

// A silent device with the same observable state as a real one, for headless runs
// and tests: a sound plays until its clip's length has passed in Update (a looping
// one forever), so runs are deterministic. Clips are read from their file headers.
class NullAudioDevice final : public AudioDevice {
 public:
  NullAudioDevice();
  int OpenChannel() override;
  void CloseChannel(int channel) override;
  void Play(int channel, const AudioClip& clip, bool loop) override;
  void Stop(int channel) override;
  void Pause(int channel) override;
  void Resume(int channel) override;
  bool IsPlaying(int channel) const override;
  bool IsPaused(int channel) const override;
  void SetVolume(int channel, float volume) override;
  float Volume(int channel) const override;
  void Update(double dt) override;
  bool IsAudible() const override { return false; }

  // For tests: how far the channel's sound is (seconds), what it plays, how many channels are open.
  double Position(int channel) const;
  std::string ClipName(int channel) const;
  int OpenChannelCount() const;

  // Public so a real device that fell back to this one can decode for it.
  std::shared_ptr<AudioClip> DecodeClip(const std::filesystem::path& file, const std::string& resourcePath,
                                        std::string& error) override;

 private:
  struct Channel {
    bool open = false;
    bool playing = false;
    bool paused = false;
    bool loop = false;
    double length = 0;
    double position = 0;
    float volume = 1;
    std::string clip;
  };
  // Back to closed and silent; the clip name keeps its buffer for the next sound.
  static void Reset(Channel& channel);
  Channel* Find(int channel);
  const Channel* Find(int channel) const;

  std::vector<Channel> _channels;
};

}  // namespace rb
