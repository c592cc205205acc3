#pragma once

#include <memory>
#include <string>

namespace rb {

class AudioDevice;
class Resources;

// A decoded sound, shared by every source that plays it. Made by an AudioDevice
// and only playable on that device.
class AudioClip {
 public:
  AudioClip(std::string resourcePath, double lengthSeconds, const AudioDevice* owner, std::shared_ptr<void> native);
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  // The clip by resource path ("Audios/sfx_coin" finds Audios/sfx_coin.wav or .ogg
  // in the resource roots), cached by the device. Null when there is no such file
  // (the caller reports it in its own words) or when the file cannot be decoded
  // (the device logs an error naming the file).
  static std::shared_ptr<AudioClip> Load(Resources& resources, AudioDevice& device, const std::string& resourcePath);

  // The last piece of the resource path ("sfx_coin"): how the game names clips.
  const std::string& name() const { return _name; }
  const std::string& resourcePath() const { return _resourcePath; }
  // Seconds of sound at normal speed.
  double length() const { return _length; }

  // For the device that made it.
  const AudioDevice* owner() const { return _owner; }
  void* native() const { return _native.get(); }
  // Keeps the native data alive past this clip (a play that waits for its decoding).
  std::shared_ptr<void> nativeShare() const { return _native; }

 private:
  std::string _resourcePath;
  std::string _name;
  double _length;
  const AudioDevice* _owner;
  std::shared_ptr<void> _native;
};

}  // namespace rb
