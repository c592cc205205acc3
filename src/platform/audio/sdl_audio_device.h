#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_device.h"
#include "platform/audio/null_audio_device.h"

namespace rb {

class BackgroundChunk;

// Plays through SDL_mixer, mixing mono at 22050 Hz: the format the game's clips are
// made in, so a decoded clip takes no more memory than its samples and loads without
// conversion (a 36 s track is 1.6 MB, not 6.4); SDL converts the mix for the sound
// card. Clips of other formats are converted at load. Clips decode on worker threads
// (see BackgroundChunk): a clip played before its decoding is over starts once it is,
// and counts as playing meanwhile. When no sound device can be opened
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
  bool Waiting() const override { return !_waiting.empty(); }

 protected:
  std::shared_ptr<AudioClip> DecodeClip(const std::filesystem::path& file, const std::string& resourcePath,
                                        std::string& error) override;

 private:
  bool Owns(int channel) const;
  // Plays a decoded clip on the channel; `label` names it in a warning.
  void Start(int channel, BackgroundChunk& decoding, bool loop, const std::string& label);

  // A play asked for before its clip finished decoding.
  struct WaitingPlay {
    std::shared_ptr<void> keep;  // the clip's BackgroundChunk
    std::string label;           // the clip's resource path
    bool loop = false;
    bool paused = false;
  };

  bool _open = false;
  bool _subsystem = false;
  std::vector<bool> _taken;
  std::map<int, WaitingPlay> _waiting;  // by channel
  NullAudioDevice _fallback;  // stands in when no device could be opened
};

}  // namespace rb
