#pragma once

#include <cstdint>
#include <functional>

#include "core/vec.h"
#include "platform/tween/tween.h"

namespace rb {

// Punch and shake: an offset around the start value that dies down to nothing, so
// the target is back exactly on its start value at the end of every loop.
class VibrationTween : public Tween {
 public:
  using Getter = std::function<Vec3()>;
  using Setter = std::function<void(Vec3)>;

  // Swings along `punch` `vibrato` times, overshooting backwards by `elasticity` (0..1).
  static std::shared_ptr<VibrationTween> Punch(Getter get, Setter set, Vec3 punch, double duration, int vibrato,
                                               float elasticity);
  // Jumps in random directions `vibrato` times a second, up to `strength` away; each
  // direction turns from the last by about 180 degrees, give or take `randomness` degrees.
  static std::shared_ptr<VibrationTween> Shake(Getter get, Setter set, Vec3 strength, double duration, int vibrato,
                                               float randomness, std::uint32_t seed);

  VibrationTween(Getter get, Setter set, double duration) : _get(std::move(get)), _set(std::move(set)) {
    _duration = duration;
    _ease = Ease::Linear;
  }

 protected:
  void Startup() override;
  void Apply(float eased, int loop) override;
  void SetSeed(std::uint32_t seed) override { _seed = seed; }

 private:
  Vec3 PunchOffset(float t) const;
  Vec3 ShakeOffset(float t) const;
  // The shake's offsets `index - 1` (zero before the first) and `index`, drawn again
  // from the seed: a shake keeps no list, so starting one takes no heap.
  void ShakePoints(int index, Vec3& from, Vec3& to) const;

  Getter _get;
  Setter _set;
  bool _shake = false;
  Vec3 _amount;
  int _vibrato = 10;
  float _elasticity = 1;
  float _randomness = 90;
  std::uint32_t _seed = 1;
  Vec3 _start;
  // Read at startup: how many offsets (the last one zero) and the seed they come from.
  int _points = 0;
  std::uint32_t _pointsSeed = 1;
};

}  // namespace rb
