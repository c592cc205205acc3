/*
 * Plays effects and music on audio sources assigned through Describe. Most named effects go
 * through PlaySound to a free source in _soundSources, while coins and the win, lose and revive
 * sounds have sources of their own. Music changes by fading out, swapping the clip and fading back
 * in with two tweens. Clips are loaded by name on first use and cached, and WarmClips fills that
 * cache early. The sound and music switches act on the mute flag, fades on the volume, so neither
 * undoes the other.
 */
#include "sound/sound_manager.h"

#include "core/random.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_device.h"
#include "platform/audio/audio_source.h"
#include "platform/base/log.h"
#include "platform/scene/resources.h"
#include "platform/scene/scene.h"
#include "platform/store/key_value_store.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween_engine.h"
#include "platform/tween/value_tweens.h"
#include "sound/sound_switches.h"

namespace rb {

SoundManager* SoundManager::_instance = nullptr;

namespace {
// Every clip the named effects and the level's elements play, read ahead at level start.
constexpr const char* kEffectClips[] = {
    "sfx_click_btn",   "sfx_start_btn",    "sfx_win",          "sfx_lose",
    "sfx_revive",      "sfx_coin",         "sfx_coin2",        "sfx_get_star",
    "sfx_get_key",     "sfx_open_door",    "sfx_destination",  "sfx_check_point",
    "sfx_hurt",        "sfx_drop_water",   "sfx_kill_enemy",   "sfx_teleport",
    "sfx_pick_player", "sfx_unlock_fail",  "sfx_stone_roll",   "sfx_rope_snap",
    "sfx_lever",       "sfx_unlock_new_player",
};
}  // namespace

void SoundManager::Describe(TypeBuilder<SoundManager>& t) {
  t.Field("_musicSource", &SoundManager::_musicSource)
      .Field("_soundSources", &SoundManager::_soundSources)
      .Field("_coinSource", &SoundManager::_coinSource)
      .Field("_musicPopupSource", &SoundManager::_musicPopupSource);
}

void SoundManager::Awake() {
  // The newest manager is the live one: after a scene reload the old one is gone.
  _instance = this;
  if (_soundSources.empty())
    Log::Error("SoundManager on \"" + gameObject().name + "\": _soundSources is empty; effects stay silent");
  // The switches say "on" while the methods take "mute", hence the negation.
  bag() += SoundSwitches::Sound().Subscribe([this](const bool& on) { MuteSound(!on); });
  bag() += SoundSwitches::Music().Subscribe([this](const bool& on) { MuteMusic(!on); });
}

void SoundManager::OnDestroy() {
  // After a reload the new manager may already have taken the pointer; clearing it without this
  // test would leave the game without sound.
  if (_instance == this) _instance = nullptr;
}

void SoundManager::ClickBtn() {
  Log::Info("ClickBtn");
  PlaySound("sfx_click_btn", true);
}

void SoundManager::ClickBtnStart() {
  Log::Info("ClickBtnStart");
  PlaySound("sfx_start_btn", true);
}

// Win, lose and revive share the popup source, so a later one replaces the clip of an earlier one,
// and ordinary effects do not compete with them for a free source.
void SoundManager::win() {
  Log::Info("win");
  PlayOn(_musicPopupSource.Get(), "sfx_win");
}

void SoundManager::Lose() {
  Log::Info("Lose");
  PlayOn(_musicPopupSource.Get(), "sfx_lose");
}

void SoundManager::Revive() {
  Log::Info("Revive");
  PlayOn(_musicPopupSource.Get(), "sfx_revive");
}

void SoundManager::coin() {
  Log::Info("coin");
  PlayOn(_coinSource.Get(), Random::Shared().Range(0, 2) == 1 ? "sfx_coin2" : "sfx_coin");
}

void SoundManager::coin2() {
  Log::Info("coin2");
  PlayOn(_coinSource.Get(), "sfx_coin2");
}

void SoundManager::Star() {
  Log::Info("Star");
  PlaySound("sfx_get_star", true);
}

void SoundManager::Key() {
  Log::Info("Key");
  PlaySound("sfx_get_key", true);
}

void SoundManager::OpenDoor() {
  Log::Info("OpenDoor");
  PlaySound("sfx_open_door", true);
}

void SoundManager::Destination() {
  Log::Info("Destination");
  PlaySound("sfx_destination", true);
}

void SoundManager::CheckPoint() {
  Log::Info("CheckPoint");
  PlaySound("sfx_check_point", true);
}

void SoundManager::PlayerHurt() {
  Log::Info("PlayerHurt");
  PlaySound("sfx_hurt", true);
}

void SoundManager::DropWater() {
  Log::Info("DropWater");
  PlaySound("sfx_drop_water", true);
}

void SoundManager::KillEnemy() {
  Log::Info("KillEnemy");
  PlaySound("sfx_kill_enemy", true);
}

void SoundManager::Teleport() {
  Log::Info("Teleport");
  PlaySound("sfx_teleport", true);
}

void SoundManager::PickPlayer() {
  Log::Info("PickPlayer");
  PlaySound("sfx_pick_player", true);
}

void SoundManager::UnlockNewPlayer() {
  Log::Info("UnlockNewPlayer");
  PlaySound("sfx_unlock_new_player", true);
}

void SoundManager::UnlockFail() {
  Log::Info("UnlockFail");
  PlaySound("sfx_unlock_fail", true);
}

void SoundManager::StoneRoll() {
  Log::Info("StoneRoll");
  PlaySound("sfx_stone_roll", true);
}

void SoundManager::RopeSnap() {
  Log::Info("RopeSnap");
  PlaySound("sfx_rope_snap", true);
}

void SoundManager::MusicMenu() {
  Log::Info("MusicMenu");
  PlayMusic("sfx_music_menu", true);
}

void SoundManager::MusicGamePlay() {
  Log::Info("MusicGamePlay");
  PlayMusic("sfx_music_gameplay", true);
}

// With on, starts the clip on a free source. Without it, stops the first source that holds a clip
// of that name and leaves any further copies playing.
void SoundManager::PlaySound(const std::string& nameSound, bool on) {
  if (on) {
    PlayOn(FreeSoundSource(), nameSound);
    return;
  }
  for (const Ref<AudioSource>& ref : _soundSources) {
    AudioSource* source = ref.Get();
    if (source && source->clip() && source->clip()->name() == nameSound) {
      source->Stop();
      return;
    }
  }
}

// Returns the first idle source. When all are busy it returns the first live one, whose sound is
// then cut off by the new clip. With no live source the result is null, which PlayOn accepts.
AudioSource* SoundManager::FreeSoundSource() const {
  AudioSource* first = nullptr;
  for (const Ref<AudioSource>& ref : _soundSources) {
    AudioSource* source = ref.Get();
    if (!source) continue;
    if (!first) first = source;
    if (!source->isPlaying()) return source;
  }
  return first;
}

void SoundManager::PlayOn(AudioSource* source, const std::string& clipName) {
  // Tested before the clip lookup, so a missing source or a held-back manager causes no loading
  // and no error line.
  if (!source || _heldBack) return;
  source->SetClip(getAudioClipByName(clipName));
  source->Play();
}

// Starting music records the name, fades the current track down and swaps the clip when that fade
// completes. Stopping is immediate, with no fade.
void SoundManager::PlayMusic(const std::string& nameMusic, bool on) {
  AudioSource* music = _musicSource.Get();
  if (!music || _heldBack) return;
  if (!on) {
    music->Stop();
    return;
  }
  // The fade's completion reads this member, not the argument: if gameplay music is requested
  // while the menu request is still fading, both completions start the gameplay track.
  _nameMusic = nameMusic;
  TweenEngine* engine = TweenEngine::Of(scene());
  if (!engine) {
    // A bare scene runs no tweens: switch at once.
    PlayOn(music, _nameMusic);
    music->SetVolume(kMusicVolume);
    return;
  }
  // The tween callbacks hold a handle, so a source destroyed in the middle of a fade is skipped.
  // The link to this manager covers the completion callback, which captures this.
  Handle<AudioSource> source = HandleTo(music);
  DoTo<float>(
      *engine, [source] { return source ? source->volume() : 0.0f; },
      [source](float v) {
        if (source) source->SetVolume(v);
      },
      kMusicFadedVolume, kMusicFadeSeconds)
      .SetEase(Ease::Linear)
      .SetLink(*this)
      // Each completed fade starts the latest request, so quick switches end on the last one.
      .OnComplete([this] { PlayOn(_musicSource.Get(), _nameMusic); });
  // The delay equals the length of the fade-out, so the volume starts to rise only when the old
  // track has faded and the clip is swapped.
  FadeMusicTo(kMusicVolume, kMusicFadeSeconds);
}

// Lowers the volume without stopping the track, so it plays on at the faded level.
void SoundManager::FadeOutMusic() { FadeMusicTo(kMusicFadedVolume, 0); }

// Fades from whatever volume the source has when the tween reads it. Without a tween engine the
// volume is set at once and the delay is ignored.
void SoundManager::FadeMusicTo(float volume, double delay) {
  AudioSource* music = _musicSource.Get();
  TweenEngine* engine = TweenEngine::Of(scene());
  if (!music) return;
  if (!engine) {
    music->SetVolume(volume);
    return;
  }
  Handle<AudioSource> source = HandleTo(music);
  DoTo<float>(
      *engine, [source] { return source ? source->volume() : 0.0f; },
      [source](float v) {
        if (source) source->SetVolume(v);
      },
      volume, kMusicFadeSeconds)
      .SetEase(Ease::Linear)
      .SetDelay(delay)
      .SetLink(*this);
}

// Returns the cached clip or loads it from "Audios/" plus the name. Null means that the file, the
// Resources service or the audio device is missing; all three give the same error line.
std::shared_ptr<AudioClip> SoundManager::getAudioClipByName(const std::string& name) {
  if (auto it = _clipsByName.find(name); it != _clipsByName.end()) return it->second;
  Resources* resources = scene().Service<Resources>();
  AudioDevice* device = scene().Service<AudioDevice>();
  std::shared_ptr<AudioClip> clip;
  if (resources && device) clip = AudioClip::Load(*resources, *device, "Audios/" + name);
  if (!clip) {
    // Not kept: a file put right on disk is found on the next try.
    Log::Error("Dont Find SOUND Clip With Name = " + name);
    return clip;
  }
  // The map shares ownership, so a clip stays loaded after the sources have moved on to others.
  _clipsByName.emplace(name, clip);
  return clip;
}

void SoundManager::WarmClips() {
  // The returned clips can be dropped because the cache keeps them. A missing file is logged here,
  // before the effect is first needed. The two music tracks are not in the list and load when
  // first played.
  for (const char* name : kEffectClips) getAudioClipByName(name);
}

void SoundManager::MuteSound(bool mute) {
  // The coin and popup sources are not part of _soundSources, so they have to be muted separately.
  for (const Ref<AudioSource>* ref : {&_coinSource, &_musicPopupSource})
    if (AudioSource* source = ref->Get()) source->SetMute(mute);
  for (const Ref<AudioSource>& ref : _soundSources)
    if (AudioSource* source = ref.Get()) source->SetMute(mute);
}

void SoundManager::MuteMusic(bool mute) {
  if (AudioSource* music = _musicSource.Get()) music->SetMute(mute);
}

// Changes volume only; a source muted by a switch stays muted.
void SoundManager::TurnOnSound() {
  if (AudioSource* music = _musicSource.Get()) music->SetVolume(1);
  for (const Ref<AudioSource>& ref : _soundSources)
    if (AudioSource* source = ref.Get()) source->SetVolume(1);
}

void SoundManager::TurnOffSound() {
  if (AudioSource* music = _musicSource.Get()) music->SetVolume(0);
  for (const Ref<AudioSource>& ref : _soundSources)
    if (AudioSource* source = ref.Get()) source->SetVolume(0);
}

BoolReactiveProperty& SoundManager::SoundProperty() {
  // Created on first access, so the stored "SoundOn" value is not touched until someone asks for
  // it.
  if (!_sound) _sound.emplace("SoundOn", false);
  return _sound->Property();
}

BoolReactiveProperty& SoundManager::MusicProperty() {
  if (!_music) _music.emplace("MusicOn", false);
  return _music->Property();
}

void SoundManager::Initialize() {
  bag() += MusicProperty().Subscribe([this](const bool& on) { MuteMusic(on); });
  bag() += SoundProperty().Subscribe([this](const bool& on) { MuteSound(on); });
}

}  // namespace rb
