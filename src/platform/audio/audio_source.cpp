/*
 * Plays sounds for a component on an audio device: one main channel that is opened on first use
 * and reused, and a separate channel for each one-shot. Play and PlayOneShot reach the device
 * through Device(), which rebinds to the scene's device if the old one is gone. Stop, Pause and
 * the volume setters use BoundDevice() and touch no channel without a live device. Channel ids
 * mean something only on the device that opened them, so they are dropped together with it.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>
#include <string>

#include "platform/audio/audio_device.h"
#include "platform/base/log.h"
#include "platform/scene/resources.h"
#include "platform/scene/scene.h"

namespace rb {

namespace {
constexpr std::size_t kClipPathRoom = 48;
}  // namespace

AudioSource::AudioSource() = default;

AudioSource::~AudioSource() { ReleaseChannels(); }

void AudioSource::Describe(TypeBuilder<AudioSource>& t) {
  t.Field("_clip", &AudioSource::_clip)
      .Field("_loop", &AudioSource::_loop)
      .Field("_mute", &AudioSource::_mute)
      .Field("_volume", &AudioSource::_volume)
      .Field("_playOnAwake", &AudioSource::_playOnAwake);
}

// _device is a raw pointer, so it may be used only while the device's lifetime token has not
// expired.
AudioDevice* AudioSource::BoundDevice() const { return _deviceAlive.expired() ? nullptr : _device; }

AudioDevice* AudioSource::Device() {
  if (AudioDevice* bound = BoundDevice()) return bound;
  // The old device is gone with its channels; start afresh on the scene's.
  _channel = -1;
  // Dropped without closing: the ids belonged to the old device, and the new one may hand out the
  // same numbers.
  _oneShots.clear();
  _device = scene().Service<AudioDevice>();
  // An empty weak_ptr counts as expired, so with no service found BoundDevice() stays null and the
  // next call looks again.
  _deviceAlive = _device ? _device->lifetime() : std::weak_ptr<void>();
  return _device;
}

void AudioSource::Awake() {
  if (_volume < 0.0f || _volume > 1.0f) {
    Log::Warning("AudioSource on \"" + gameObject().name + "\": _volume " + std::to_string(_volume) +
                 " is outside 0..1; clamped");
    _volume = std::clamp(_volume, 0.0f, 1.0f);
  }
  // Room for the usual resource path ("Audios/sfx_unlock_new_player"), so switching clips in
  // play allocates nothing.
  _clip.path.reserve(kClipPathRoom);
  LoadClipField();
}

void AudioSource::LoadClipField() {
  if (_clipFieldLoaded) return;
  // Set before the work, so a missing sound is looked up and logged once and not on every Play.
  _clipFieldLoaded = true;
  if (_clip.empty() || _clipAsset) return;
  Resources* resources = scene().Service<Resources>();
  AudioDevice* device = Device();
  if (!resources || !device) return;
  _clipAsset = AudioClip::Load(*resources, *device, _clip.path);
  if (!_clipAsset)
    Log::Error("AudioSource on \"" + gameObject().name + "\": no sound \"" + _clip.path +
               "\" (.wav or .ogg) in the content folders; it stays silent");
}

void AudioSource::OnEnable() {
  if (_playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() {
  Stop();
  ReleaseChannels();
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  // Keeps a later Awake or Play from loading the clip field over this choice, even when the choice
  // is null.
  _clipFieldLoaded = true;
  if (clip == _clipAsset) return;
  if (AudioDevice* device = BoundDevice(); device && _channel >= 0) device->Stop(_channel);
  _clipAsset = std::move(clip);
  // Assigned in place: the path keeps its buffer from one clip to the next.
  if (_clipAsset) _clip.path.assign(_clipAsset->resourcePath());
  else _clip.path.clear();
}

bool AudioSource::CanPlay() const { return isActiveAndEnabled(); }

void AudioSource::Play() {
  if (!CanPlay()) return;
  LoadClipField();  // another component's Awake may play it before its own Awake ran
  if (!_clipAsset) return;
  AudioDevice* device = Device();
  if (!device) return;
  if (_channel < 0) _channel = device->OpenChannel();
  if (_channel < 0) return;
  device->SetVolume(_channel, ChannelVolume(1.0f));
  device->Play(_channel, *_clipAsset, _loop);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
  if (!clip || !CanPlay()) return;
  AudioDevice* device = Device();
  if (!device) return;
  // Frees the channels of ended sounds first, so repeated one-shots do not pile up.
  ReleaseFinishedOneShots();
  int channel = device->OpenChannel();
  if (channel < 0) return;
  // A negative scale is raised to 0. The scale is stored with the channel so that ApplyVolume can
  // recompute the volume when _volume or _mute changes.
  float scale = std::max(volumeScale, 0.0f);
  _oneShots.push_back({channel, scale});
  device->SetVolume(channel, ChannelVolume(scale));
  device->Play(channel, *clip, false);
}

void AudioSource::Stop() {
  AudioDevice* device = BoundDevice();
  if (!device) return;
  // The main channel stays open for the next Play, while one-shot channels are closed, since each
  // serves a single sound.
  if (_channel >= 0) device->Stop(_channel);
  for (const OneShot& s : _oneShots) device->CloseChannel(s.channel);
  _oneShots.clear();
}

void AudioSource::Pause() {
  AudioDevice* device = BoundDevice();
  if (!device) return;
  if (_channel >= 0) device->Pause(_channel);
  for (const OneShot& s : _oneShots) device->Pause(s.channel);
}

void AudioSource::UnPause() {
  AudioDevice* device = BoundDevice();
  if (!device || !CanPlay()) return;
  if (_channel >= 0) device->Resume(_channel);
  for (const OneShot& s : _oneShots) device->Resume(s.channel);
}

bool AudioSource::isPlaying() const {
  AudioDevice* device = BoundDevice();
  if (!device) return false;
  if (_channel >= 0 && device->IsPlaying(_channel)) return true;
  return std::any_of(_oneShots.begin(), _oneShots.end(),
                     [device](const OneShot& s) { return device->IsPlaying(s.channel); });
}

void AudioSource::SetMute(bool mute) {
  _mute = mute;
  ApplyVolume();
}

void AudioSource::SetVolume(float volume) {
  _volume = std::clamp(volume, 0.0f, 1.0f);
  ApplyVolume();
}

void AudioSource::ApplyVolume() {
  AudioDevice* device = BoundDevice();
  if (!device) return;
  if (_channel >= 0) device->SetVolume(_channel, ChannelVolume(1.0f));
  for (const OneShot& s : _oneShots) device->SetVolume(s.channel, ChannelVolume(s.scale));
}

void AudioSource::ReleaseFinishedOneShots() {
  AudioDevice* device = BoundDevice();
  if (!device) return;
  std::erase_if(_oneShots, [device](const OneShot& s) {
    // IsPlaying is false for a paused sound, so without the second test a paused one-shot would be
    // closed and UnPause could not resume it.
    if (device->IsPlaying(s.channel) || device->IsPaused(s.channel)) return false;
    device->CloseChannel(s.channel);
    return true;
  });
}

void AudioSource::ReleaseChannels() {
  if (AudioDevice* device = BoundDevice()) {
    if (_channel >= 0) device->CloseChannel(_channel);
    for (const OneShot& s : _oneShots) device->CloseChannel(s.channel);
  }
  // Reset so that a second call, as from OnDestroy and then the destructor, closes nothing twice.
  _channel = -1;
  _oneShots.clear();
}

}  // namespace rb
