#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/tween/tween_blocks.h"
#include "platform/tween/tween_handle.h"

namespace rb {

class Scene;

// Runs every tween. The engine owns one and sets it as a scene service; it calls
// Update once a frame in the timers-and-tweens phase. Game-clock tweens advance by
// the scaled frame time (0 while the time scale is 0), real-clock ones by real time.
class TweenEngine {
 public:
  // The seed makes shakes repeatable: each shake gets the next seed of this series.
  explicit TweenEngine(std::uint32_t seed = 1) : _seed(seed) { TweenBlocks::Reserve(); }
  TweenEngine(const TweenEngine&) = delete;
  TweenEngine& operator=(const TweenEngine&) = delete;

  // The scene's engine, or null in a bare scene.
  static TweenEngine* Of(const Scene& scene);

  // Seconds of this frame on each clock. A tween made during Update first runs on the next.
  void Update(double gameDt, double realDt);

  // Starts running a tween (made by a Do... factory).
  TweenHandle Add(std::shared_ptr<Tween> tween);
  // Kills every tween (completing them first when asked); returns how many.
  int KillAll(bool complete = false);
  int Kill(std::string_view id, bool complete = false);
  int Pause(std::string_view id);
  int Play(std::string_view id);
  // Tweens alive (including paused and kept completed ones).
  std::size_t Count() const;
  // Real seconds until a playing tween ends its delay and starts to move (a still screen
  // may sleep until then); infinity when none waits. `gameScale` turns game time to real.
  double TimeToNextStart(double gameScale) const;

  // An endless look on an object nothing but the picture reads (see
  // Component::OnlyDrawn): it leaves the per-frame run and is brought up to date by
  // CatchUpAmbient, or by a control (pause, play, restart, kill...) before that acts.
  void MakeAmbient(const TweenHandle& handle);
  // Before the picture is drawn: every ambient tween to where Update would have put it.
  void CatchUpAmbient();
  void CatchUp(Tween& tween);
  std::uint32_t NextSeed();
  // Starts the series of shake seeds again, as a new engine with this seed has it.
  void Reseed(std::uint32_t seed) { _seed = seed; }

  // How far authored shakes reach, 0..1: players may ask for calmer ones.
  float shakeShare = 1;

 private:
  friend class Sequence;
  friend class Tween;
  // A tween that moves into a sequence stops being run on its own.
  void Detach(Tween& tween);
  // Paused and kept complete tweens leave the frame's run (49 of level 15's 51):
  // Update parks them, a control that sets one going puts it back in its place.
  void Park(std::size_t index);
  void Wake(Tween& tween);
  void Unpark(Tween& tween);
  void ParkedKilled() { _parkedKilled = true; }
  void Sweep();
  template <typename F>
  int ForEachLive(std::string_view id, bool all, F f);

  std::vector<std::shared_ptr<Tween>> _tweens;
  std::vector<std::shared_ptr<Tween>> _added;  // made during Update
  std::vector<std::shared_ptr<Tween>> _ambient;
  std::size_t _ambientSweepAt = 16;
  std::vector<std::shared_ptr<Tween>> _parked;
  std::size_t _parkedSweepAt = 16;
  bool _parkedKilled = false;
  std::size_t _cursor = 0;  // Update's place in _tweens
  std::uint64_t _nextOrder = 0;
  // Seconds run on each clock: an ambient tween is owed the difference to its mark.
  double _gameSeconds = 0;
  double _realSeconds = 0;
  bool _updating = false;
  std::uint32_t _seed;
};

}  // namespace rb
