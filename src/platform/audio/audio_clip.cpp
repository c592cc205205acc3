/*
 * Names a clip after its resource path and finds its file; the device then does the decoding and
 * caching, and the clip remembers its owning device.
 */
#include "platform/audio/audio_clip.h"

#include "platform/audio/audio_device.h"
#include "platform/scene/resources.h"

namespace rb {

AudioClip::AudioClip(std::string resourcePath, double lengthSeconds, const AudioDevice* owner,
                     std::shared_ptr<void> native)
    : _resourcePath(std::move(resourcePath)), _length(lengthSeconds), _owner(owner), _native(std::move(native)) {
  auto slash = _resourcePath.find_last_of('/');
  // A path without a slash is its own name.
  _name = slash == std::string::npos ? _resourcePath : _resourcePath.substr(slash + 1);
}

std::shared_ptr<AudioClip> AudioClip::Load(Resources& resources, AudioDevice& device, const std::string& resourcePath) {
  auto file = resources.Locate(resourcePath, {".wav", ".ogg"});
  if (!file) return nullptr;
  return device.LoadClip(*file, resourcePath);
}

}  // namespace rb
