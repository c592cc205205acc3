#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/reactive_property.h"
#include "platform/scene/component.h"
#include "platform/scene/object_ref.h"
#include "platform/scene/type_builder.h"
#include "progress/stored_value.h"

namespace rb {

class AudioClip;
class AudioSource;

// Plays the game's named sound effects and its two music tracks on the sources
// of its template: a music source, a pool of effect sources, a coin source and a
// jingle source. Clips are the resources "Audios/" + clip name, loaded on first
// play and kept. Mute follows the game state's Sound and Music switches from creation on.
// Volume fades run on the game clock (they stand still while the game is paused).
class SoundManager : public Component {
 public:
  static constexpr float kMusicVolume = 0.7f;
  static constexpr float kMusicFadedVolume = 0.2f;
  static constexpr double kMusicFadeSeconds = 0.7;

  static void Describe(TypeBuilder<SoundManager>& t);

  // The manager of the running scene; null when there is none. Callers skip the sound then.
  static SoundManager* Instance() { return _instance; }
  // While held back (a rewind playing the level again unseen) nothing starts to play; what
  // the game draws for its sounds (the coin's pick) is drawn all the same.
  static void HoldBack(bool held) { _heldBack = held; }

  // Named effects (each logs its own name first).
  void ClickBtn();
  void ClickBtnStart();
  void win();
  void Lose();
  void Revive();
  void coin();
  void coin2();
  void Star();
  void Key();
  void OpenDoor();
  void Destination();
  void CheckPoint();
  void PlayerHurt();
  void DropWater();
  void KillEnemy();
  void Teleport();
  void PickPlayer();
  void UnlockNewPlayer();
  void UnlockFail();
  void StoneRoll();
  void RopeSnap();
  void MusicMenu();
  void MusicGamePlay();

  // On: plays the clip on a free effect source (the first one, cut off, when all
  // play). Off: stops the first effect source whose clip has that name.
  void PlaySound(const std::string& nameSound, bool on);
  // On: fades the music down, switches to the clip from its start, fades back up.
  // Off: stops the music.
  void PlayMusic(const std::string& nameMusic, bool on);
  // Fades the music to its low level; it keeps playing.
  void FadeOutMusic();
  // The clip "Audios/" + name; null, with an error logged, when there is none.
  std::shared_ptr<AudioClip> getAudioClipByName(const std::string& name);
  // Loads every effect clip now (level start), so that playing one during the level reads
  // nothing from disk. A missing one is reported here and again when it is played.
  void WarmClips();
  // Mutes the coin, jingle and effect sources (not the music).
  void MuteSound(bool mute);
  void MuteMusic(bool mute);
  void TurnOnSound();
  void TurnOffSound();
  // The manager's own switches "SoundOn" and "MusicOn" (default off). The player's
  // settings are GameData's Sound and Music, not these.
  BoolReactiveProperty& SoundProperty();
  BoolReactiveProperty& MusicProperty();
  // Mutes music and effects while the manager's own switches are on.
  void Initialize();

  AudioSource* musicSource() const { return _musicSource.Get(); }
  AudioSource* coinSource() const { return _coinSource.Get(); }
  AudioSource* musicPopupSource() const { return _musicPopupSource.Get(); }
  // Name of the music requested last; empty before the first request.
  const std::string& nameMusic() const { return _nameMusic; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  // Plays a clip from its start on a source (a missing clip leaves it without one, silent).
  void PlayOn(AudioSource* source, const std::string& clipName);
  AudioSource* FreeSoundSource() const;
  void FadeMusicTo(float volume, double delay);

  static SoundManager* _instance;
  static inline bool _heldBack = false;
  // Clips found so far by name: a sound played again looks nothing up on disk.
  std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> _clipsByName;

  Ref<AudioSource> _musicSource;
  std::vector<Ref<AudioSource>> _soundSources;
  Ref<AudioSource> _coinSource;
  Ref<AudioSource> _musicPopupSource;
  std::optional<StoredValue<bool>> _sound;
  std::optional<StoredValue<bool>> _music;
  std::string _nameMusic;
};

}  // namespace rb
