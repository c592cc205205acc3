/*
 * Drives SDL_mixer channels when a sound device could be opened and otherwise hands the calls to
 * _fallback; the constructor settles that choice in _open. _taken marks the mixer channels handed
 * out, its index being the channel number. A play whose clip is still decoding is parked in
 * _waiting under its channel, and Update starts it once the chunk is ready, so late clips sound
 * only if Update keeps being called. Until then Stop, CloseChannel or a new Play drops the entry,
 * while Pause and Resume just flip its flag.
 */
#include "platform/audio/sdl_audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <string>

#include "platform/audio/audio_file_info.h"
#include "platform/audio/background_chunk.h"
#include "platform/base/log.h"

namespace rb {

SdlAudioDevice::SdlAudioDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning(std::string("no sound: SDL audio could not start (") + SDL_GetError() + "); playing silently");
    return;
  }
  // Set before the mixer is opened, so the destructor shuts the subsystem down even when opening
  // the device fails below.
  _subsystem = true;
  // Missing Ogg support is only a warning: the device still opens and can play other formats.
  if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0)
    Log::Warning(std::string("Ogg sounds unavailable: ") + Mix_GetError());
  // No format changes allowed: SDL adapts the mix to the card instead of the mixer adapting every clip.
  if (Mix_OpenAudioDevice(kMixRate, AUDIO_S16SYS, 1, kMixBufferFrames, nullptr, 0) != 0) {
    Log::Warning(std::string("no sound: cannot open the sound device (") + Mix_GetError() + "); playing silently");
    return;
  }
  _taken.assign(static_cast<std::size_t>(Mix_AllocateChannels(kInitialChannels)), false);
  _open = true;
}

SdlAudioDevice::~SdlAudioDevice() {
  if (_open) {
    Mix_HaltChannel(-1);
    // Chunks must be freed while the mixer exists; clips still held elsewhere free theirs safely later.
    _waiting.clear();
    ClearClipCache();
    Mix_CloseAudio();
  }
  if (_subsystem) {
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

bool SdlAudioDevice::Owns(int channel) const {
  return channel >= 0 && channel < static_cast<int>(_taken.size()) && _taken[static_cast<std::size_t>(channel)];
}

int SdlAudioDevice::OpenChannel() {
  if (!_open) return _fallback.OpenChannel();
  auto it = std::find(_taken.begin(), _taken.end(), false);
  if (it == _taken.end()) {
    std::size_t old = _taken.size();
    // Doubles the pool: with 32 channels all taken it asks for 64, and channel 32, the first new
    // one, is handed out.
    _taken.resize(static_cast<std::size_t>(Mix_AllocateChannels(static_cast<int>(old * 2))), false);
    if (_taken.size() <= old) {
      Log::Warning("no free sound channel; a sound is skipped");
      _taken.resize(old);
      return -1;
    }
    it = _taken.begin() + static_cast<std::ptrdiff_t>(old);
  }
  *it = true;
  int channel = static_cast<int>(it - _taken.begin());
  // The mixer keeps a channel's volume between sounds, so a reused channel would otherwise start
  // at its last owner's level.
  Mix_Volume(channel, MIX_MAX_VOLUME);
  return channel;
}

void SdlAudioDevice::CloseChannel(int channel) {
  if (!_open) return _fallback.CloseChannel(channel);
  if (!Owns(channel)) return;
  _waiting.erase(channel);
  Mix_HaltChannel(channel);
  Mix_Resume(channel);
  _taken[static_cast<std::size_t>(channel)] = false;
}

void SdlAudioDevice::Play(int channel, const AudioClip& clip, bool loop) {
  if (!_open) return _fallback.Play(channel, clip, loop);
  assert(clip.owner() == this && "the clip was loaded by another audio device");
  if (!Owns(channel) || clip.owner() != this) return;
  // An earlier play still waiting on this channel gives way to this one; left in place, Update
  // would later start it over the new sound.
  _waiting.erase(channel);
  auto* decoding = static_cast<BackgroundChunk*>(clip.native());
  if (!decoding->Ready()) {
    Mix_HaltChannel(channel);  // what played before stops now, as it would for a ready clip
    // The entry shares ownership of the chunk, so the chunk lasts until the start even if the clip
    // is released meanwhile.
    _waiting[channel] = WaitingPlay{clip.nativeShare(), clip.resourcePath(), loop, false};
    return;
  }
  Start(channel, *decoding, loop, clip.resourcePath());
}

void SdlAudioDevice::Start(int channel, BackgroundChunk& decoding, bool loop, const std::string& label) {
  if (!decoding.chunk()) return;  // the failed decode was logged
  // The mixer takes the number of extra repeats: -1 loops without end, 0 plays the clip once.
  if (Mix_PlayChannel(channel, decoding.chunk(), loop ? -1 : 0) < 0) {
    Log::Warning("cannot play sound \"" + label + "\": " + Mix_GetError());
    return;
  }
  Mix_Resume(channel);  // a channel paused before keeps its pause flag otherwise
}

void SdlAudioDevice::Stop(int channel) {
  if (!_open) return _fallback.Stop(channel);
  if (!Owns(channel)) return;
  _waiting.erase(channel);
  Mix_HaltChannel(channel);
  Mix_Resume(channel);
}

void SdlAudioDevice::Pause(int channel) {
  if (!_open) return _fallback.Pause(channel);
  // The mixer has nothing on the channel to pause yet, so the request is remembered until Update
  // starts the sound.
  if (auto it = _waiting.find(channel); it != _waiting.end()) it->second.paused = true;
  else if (Owns(channel) && Mix_Playing(channel)) Mix_Pause(channel);
}

void SdlAudioDevice::Resume(int channel) {
  if (!_open) return _fallback.Resume(channel);
  if (auto it = _waiting.find(channel); it != _waiting.end()) it->second.paused = false;
  else if (Owns(channel)) Mix_Resume(channel);
}

bool SdlAudioDevice::IsPlaying(int channel) const {
  if (!_open) return _fallback.IsPlaying(channel);
  if (auto it = _waiting.find(channel); it != _waiting.end()) return !it->second.paused;
  // Mix_Playing stays true for a paused channel, so the pause has to be asked for separately.
  return Owns(channel) && Mix_Playing(channel) && !Mix_Paused(channel);
}

bool SdlAudioDevice::IsPaused(int channel) const {
  if (!_open) return _fallback.IsPaused(channel);
  if (auto it = _waiting.find(channel); it != _waiting.end()) return it->second.paused;
  return Owns(channel) && Mix_Playing(channel) && Mix_Paused(channel);
}

void SdlAudioDevice::SetVolume(int channel, float volume) {
  if (!_open) return _fallback.SetVolume(channel, volume);
  // Maps 0..1 onto the mixer's whole steps of 0..128, so Volume may read back a slightly different
  // value: 0.5 becomes 64 exactly, but 0.3 is stored as 38 and reads as about 0.297.
  if (Owns(channel)) Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

float SdlAudioDevice::Volume(int channel) const {
  if (!_open) return _fallback.Volume(channel);
  // A volume of -1 only queries the mixer and changes nothing.
  return Owns(channel) ? static_cast<float>(Mix_Volume(channel, -1)) / MIX_MAX_VOLUME : 0.0f;
}

void SdlAudioDevice::Update(double dt) {
  // The mixer keeps its own time.
  if (!_open) return _fallback.Update(dt);
  for (auto it = _waiting.begin(); it != _waiting.end();) {
    auto& decoding = *static_cast<BackgroundChunk*>(it->second.keep.get());
    if (!decoding.Ready()) {
      ++it;
      continue;
    }
    Start(it->first, decoding, it->second.loop, it->second.label);
    // The pause must follow Start, which resumes the channel; Resume then lets the sound go on
    // from close to its beginning. When the start failed nothing is playing, so no pause is set.
    if (it->second.paused && Mix_Playing(it->first)) Mix_Pause(it->first);
    // Erased last, because the entry's keep holds the chunk and its label is used up to here;
    // erase returns the next entry, which keeps the loop valid.
    it = _waiting.erase(it);
  }
}

std::shared_ptr<AudioClip> SdlAudioDevice::DecodeClip(const std::filesystem::path& file,
                                                      const std::string& resourcePath, std::string& error) {
  if (!_open) return _fallback.DecodeClip(file, resourcePath, error);
  // The header gives the length at once; the samples follow on a worker.
  auto info = ReadAudioFileInfo(file, error);
  // An unreadable header fails the load here, before any decode is launched.
  if (!info) return nullptr;
  return std::make_shared<AudioClip>(resourcePath, info->lengthSeconds, this,
                                     std::make_shared<BackgroundChunk>(file, resourcePath));
}

}  // namespace rb
