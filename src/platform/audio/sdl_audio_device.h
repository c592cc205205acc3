#pragma once

#include <vector>

#include "platform/audio/audio_device.h"
#include "platform/audio/null_audio_device.h"

namespace rb {

// Plays through SDL_mixer, mixing mono at 22050 Hz: the format the game's clips are
// made in, so a decoded clip takes no more memory than its samples and loads without
// conversion (a 36 s track is 1.6 MB, not 6.4); SDL converts the mix for the sound
// card. Clips of other formats are converted at load. When no sound device can be opened
// it logs a warning and behaves exactly like a NullAudioDevice, so the game runs on.
// One per process: it opens and closes SDL's audio subsystem.
class SdlAudioDevice final : public AudioDevice {
 public:
  static constexpr int kInitialChannels = 32;  // grows when every channel is taken
  static constexpr int kMixRate = 22050;        // Hz
  static constexpr int kMixBufferFrames = 512;  // about 23 ms at kMixRate

  SdlAudioDevice();
  ~SdlAudioDevice() override;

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
  bool IsAudible() const override { return _open; }

 protected:
  std::shared_ptr<AudioClip> DecodeClip(const std::filesystem::path& file, const std::string& resourcePath,
                                        std::string& error) override;

 private:
  bool Owns(int channel) const;

  bool _open = false;
  bool _subsystem = false;
  int _frequency = 0;
  int _bytesPerFrame = 0;
  std::vector<bool> _taken;
  NullAudioDevice _fallback;  // stands in when no device could be opened
};

}  // namespace rb
