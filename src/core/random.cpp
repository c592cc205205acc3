#include "core/random.h"


namespace rb {

Random::Random(std::uint32_t seed) : _engine(seed), _seed(seed) {}

void Random::Seed(std::uint32_t seed) {
  _engine.seed(seed);
  _seed = seed;
  _draws = 0;
}

std::uint32_t Random::Draw() {
  ++_draws;
  return static_cast<std::uint32_t>(_engine());
}

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  // Rejects the few lowest draws that would make r % span favour small values.
  std::uint32_t threshold = (0u - span) % span;
  std::uint32_t r;
  do {
    r = Draw();
  } while (r < threshold);
  return static_cast<int>(static_cast<std::int64_t>(minInclusive) + r % span);
}

float Random::Range(float min, float max) {
  // Double keeps max - min from overflowing at the float limits.
  double t = Value();
  return static_cast<float>(min + (static_cast<double>(max) - min) * t);
}

float Random::Value() {
  // The top 24 bits fill a float's mantissa exactly, so 1 is never reached.
  return static_cast<float>(Draw() >> 8) * (1.0f / 16777216.0f);
}

Random& Random::Shared() {
  static Random shared(1);
  return shared;
}

std::uint64_t Random::StateHash() const {
  // The engine's text form differs between standard libraries; seed and draw count do not.
  std::uint64_t h = 14695981039346656037ull;
  for (std::uint64_t part : {static_cast<std::uint64_t>(_seed), _draws})
    for (int byte = 0; byte < 8; ++byte) h = (h ^ ((part >> (8 * byte)) & 0xffu)) * 1099511628211ull;
  return h;
}

}  // namespace rb
