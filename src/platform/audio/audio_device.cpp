#include "platform/audio/audio_device.h"

#include "platform/base/log.h"

namespace rb {

AudioDevice::AudioDevice() = default;
AudioDevice::~AudioDevice() = default;

std::shared_ptr<AudioClip> AudioDevice::LoadClip(const std::filesystem::path& file, const std::string& resourcePath) {
  std::string key = file.lexically_normal().string();
  if (auto it = _clips.find(key); it != _clips.end()) return it->second;
  std::string error;
  auto clip = DecodeClip(file, resourcePath, error);
  if (!clip) {
    // Not cached: a file fixed on disk loads on the next try.
    Log::Error("cannot load sound \"" + resourcePath + "\" from " + file.string() + ": " + error);
    return nullptr;
  }
  _clips.emplace(std::move(key), clip);
  return clip;
}

}  // namespace rb
