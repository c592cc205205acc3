/*
 * Models playback as plain bookkeeping: a channel number is an index into _channels, and no
 * samples are kept. Calls that take a channel number go through Find, so a negative, out-of-range
 * or closed one changes nothing and reads as stopped, at volume 0 and position 0. Play records the
 * clip's length and Update alone moves the position towards it, so sounds advance only by the dt
 * the caller passes. Closed slots stay in the vector for reuse, which keeps the numbers of the
 * other channels valid.
 */
#include "platform/audio/null_audio_device.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "platform/audio/audio_file_info.h"

namespace rb {

namespace {
// Channels a scene's sources usually open: opening them later grows nothing.
constexpr std::size_t kChannelsAhead = 32;
}  // namespace

NullAudioDevice::NullAudioDevice() { _channels.reserve(kChannelsAhead); }

void NullAudioDevice::Reset(Channel& channel) {
  std::string clip = std::move(channel.clip);
  clip.clear();
  channel = Channel{};
  channel.clip = std::move(clip);
}

NullAudioDevice::Channel* NullAudioDevice::Find(int channel) {
  if (channel < 0 || channel >= static_cast<int>(_channels.size())) return nullptr;
  Channel& c = _channels[static_cast<std::size_t>(channel)];
  return c.open ? &c : nullptr;
}

const NullAudioDevice::Channel* NullAudioDevice::Find(int channel) const {
  // The non-const Find only looks a channel up and changes nothing, so the const one can borrow
  // it.
  return const_cast<NullAudioDevice*>(this)->Find(channel);
}

int NullAudioDevice::OpenChannel() {
  // The lowest closed slot is reused first: with 0 and 2 open, the next channel is 1.
  auto it = std::find_if(_channels.begin(), _channels.end(), [](const Channel& c) { return !c.open; });
  if (it == _channels.end()) it = _channels.insert(_channels.end(), Channel{});
  Reset(*it);
  it->open = true;
  return static_cast<int>(it - _channels.begin());
}

void NullAudioDevice::CloseChannel(int channel) {
  if (Channel* c = Find(channel)) Reset(*c);
}

void NullAudioDevice::Play(int channel, const AudioClip& clip, bool loop) {
  assert(clip.owner() == this && "the clip was loaded by another audio device");
  Channel* c = Find(channel);
  // Where asserts are compiled out, a clip of another device leaves the channel as it was.
  if (!c || clip.owner() != this) return;
  c->playing = true;
  c->paused = false;
  c->loop = loop;
  c->length = clip.length();
  c->position = 0;
  c->clip = clip.name();
}

void NullAudioDevice::Stop(int channel) {
  if (Channel* c = Find(channel)) {
    c->playing = false;
    c->paused = false;
    c->position = 0;
  }
}

void NullAudioDevice::Pause(int channel) {
  if (Channel* c = Find(channel); c && c->playing) c->paused = true;
}

void NullAudioDevice::Resume(int channel) {
  if (Channel* c = Find(channel)) c->paused = false;
}

bool NullAudioDevice::IsPlaying(int channel) const {
  const Channel* c = Find(channel);
  return c && c->playing && !c->paused;
}

bool NullAudioDevice::IsPaused(int channel) const {
  const Channel* c = Find(channel);
  return c && c->playing && c->paused;
}

void NullAudioDevice::SetVolume(int channel, float volume) {
  if (Channel* c = Find(channel)) c->volume = std::clamp(volume, 0.0f, 1.0f);
}

float NullAudioDevice::Volume(int channel) const {
  const Channel* c = Find(channel);
  return c ? c->volume : 0.0f;
}

void NullAudioDevice::Update(double dt) {
  for (Channel& c : _channels) {
    if (!c.open || !c.playing || c.paused) continue;
    c.position += dt;
    if (c.position < c.length) continue;
    // A looping clip of length 0 ends like any other, since fmod by 0 would make the position NaN.
    if (c.loop && c.length > 0) {
      // The overshoot is kept: a 2 s loop at 1.9 s given a dt of 0.3 reaches 2.2 and goes on from
      // 0.2. A dt of several lengths wraps in the same step.
      c.position = std::fmod(c.position, c.length);
    } else {
      c.playing = false;
      c.position = 0;
    }
  }
}

double NullAudioDevice::Position(int channel) const {
  const Channel* c = Find(channel);
  return c ? c->position : 0;
}

std::string NullAudioDevice::ClipName(int channel) const {
  const Channel* c = Find(channel);
  // The name stays in the channel after its sound ends, so playing decides whether it is reported;
  // a paused sound still counts.
  return c && c->playing ? c->clip : std::string();
}

int NullAudioDevice::OpenChannelCount() const {
  return static_cast<int>(std::count_if(_channels.begin(), _channels.end(), [](const Channel& c) { return c.open; }));
}

std::shared_ptr<AudioClip> NullAudioDevice::DecodeClip(const std::filesystem::path& file,
                                                       const std::string& resourcePath, std::string& error) {
  auto info = ReadAudioFileInfo(file, error);
  if (!info) return nullptr;
  // The clip carries its length and this device as its owner, which Play checks, but null where a
  // real device attaches its decoded sound.
  return std::make_shared<AudioClip>(resourcePath, info->lengthSeconds, this, nullptr);
}

}  // namespace rb
