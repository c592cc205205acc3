/*
 * Moves a vector around its starting value and back, either as a fading sine swing (punch) or
 * along seeded random points (shake). The factories clamp the settings, Startup reads the start
 * and fixes the shake's point count and seed, and Apply adds an offset worked out from progress
 * alone, so steps never build on each other.
 */
#include "platform/tween/vibration_tween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/random.h"
#include "platform/tween/tween_blocks.h"

namespace rb {

std::shared_ptr<VibrationTween> VibrationTween::Punch(Getter get, Setter set, Vec3 punch, double duration,
                                                      int vibrato, float elasticity) {
  auto t = MakeTween<VibrationTween>(std::move(get), std::move(set), duration);
  t->_amount = punch;
  t->_vibrato = std::max(1, vibrato);
  t->_elasticity = std::clamp(elasticity, 0.0f, 1.0f);
  return t;
}

std::shared_ptr<VibrationTween> VibrationTween::Shake(Getter get, Setter set, Vec3 strength, double duration,
                                                      int vibrato, float randomness, std::uint32_t seed) {
  auto t = MakeTween<VibrationTween>(std::move(get), std::move(set), duration);
  t->_shake = true;
  t->_amount = strength;
  t->_vibrato = std::max(1, vibrato);
  t->_randomness = std::clamp(randomness, 0.0f, 180.0f);
  t->_seed = seed;
  return t;
}

void VibrationTween::Startup() {
  _start = _get();
  if (!_shake) return;
  // At least two, because the decay divides by one less than this. Vibrato 10 over 0.5 seconds
  // gives 5 points.
  _points = std::max(2, static_cast<int>(std::lround(_vibrato * std::max(_duration, 0.0))));
  _pointsSeed = _seed;
}

// Replays the series from the seed up to the index, so a segment gets the same ends on every call;
// the order and number of random draws must not vary. Segment 0 starts from zero, and the last
// ends at zero because the loop stops before it.
void VibrationTween::ShakePoints(int index, Vec3& from, Vec3& to) const {
  from = to = Vec3{};
  Random random(_pointsSeed);
  float angle = random.Range(0, 360);
  for (int i = 0; i <= index && i < _points - 1; ++i) {
    float decay = 1.0f - static_cast<float>(i) / static_cast<float>(_points - 1);
    float rad = angle * std::numbers::pi_v<float> / 180.0f;
    // Shakes are planar; z shakes only when given a z strength.
    Vec3 point{std::cos(rad) * _amount.x * decay, std::sin(rad) * _amount.y * decay,
               random.Range(-1.0f, 1.0f) * _amount.z * decay};
    (i == index ? to : from) = point;
    // Half a turn plus the random part: with randomness 0 the points alternate along one line.
    angle += 180.0f + random.Range(-_randomness, _randomness);
  }
}

Vec3 VibrationTween::PunchOffset(float t) const {
  float swing = std::sin(t * std::numbers::pi_v<float> * static_cast<float>(_vibrato));
  // Elasticity scales only the backward swings. With vibrato 2 and elasticity 0.5, t = 0.75 gives
  // -1, then -0.5, then -0.125 of the punch after the fade.
  if (swing < 0) swing *= _elasticity;
  return _amount * (swing * (1.0f - t));
}

Vec3 VibrationTween::ShakeOffset(float t) const {
  // Starts from rest and moves through the points, one per segment.
  float x = t * static_cast<float>(_points);
  // Capped in case rounding lifts x to the point count. With 5 points, t = 0.5 gives x = 2.5,
  // halfway through segment 2.
  int i = std::min(static_cast<int>(x), _points - 1);
  Vec3 from, to;
  ShakePoints(i, from, to);
  return Vec3::Lerp(from, to, x - static_cast<float>(i));
}

void VibrationTween::Apply(float eased, int) {
  // Both ends, and eases that overshoot them, set the exact start value.
  if (eased <= 0 || eased >= 1) {
    _set(_start);
    return;
  }
  _set(_start + (_shake ? ShakeOffset(eased) : PunchOffset(eased)));
}

}  // namespace rb
