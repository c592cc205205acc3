#include "core/random.h"

#include <sstream>

namespace rb {

Random::Random(std::uint32_t seed) : _engine(seed) {}

void Random::Seed(std::uint32_t seed) { _engine.seed(seed); }

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  // Rejects the few lowest draws that would make r % span favour small values.
  std::uint32_t threshold = (0u - span) % span;
  std::uint32_t r;
  do {
    r = static_cast<std::uint32_t>(_engine());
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
  return static_cast<float>(static_cast<std::uint32_t>(_engine()) >> 8) * (1.0f / 16777216.0f);
}

Random& Random::Shared() {
  static Random shared(1);
  return shared;
}

std::uint64_t Random::StateHash() const {
  std::ostringstream state;
  state << _engine;
  std::uint64_t h = 14695981039346656037ull;
  for (char c : state.str()) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  return h;
}

}  // namespace rb
