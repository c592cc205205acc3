#pragma once

#include <cstdint>
#include <random>

namespace rb {

// Seeded, deterministic random numbers: the same seed gives the same draws on
// every standard library (the engine is std::mt19937, the draws are our own), so
// headless runs and replays repeat exactly.
class Random {
 public:
  explicit Random(std::uint32_t seed);
  Random(Random&&) = default;
  Random& operator=(Random&&) = default;
  // No copies: `auto r = Random::Shared();` would silently fork the shared stream.
  Random(const Random&) = delete;
  Random& operator=(const Random&) = delete;

  // Restarts the sequence of this seed.
  void Seed(std::uint32_t seed);
  // Uniform in [minInclusive, maxExclusive); minInclusive when the range is empty.
  int Range(int minInclusive, int maxExclusive);
  // Uniform between min and max; either end may come out.
  float Range(float min, float max);
  // Uniform in [0, 1).
  float Value();
  // A hash of where the sequence stands (its seed and how many draws it made), the same
  // on every standard library: equal states give equal hashes.
  std::uint64_t StateHash() const;

  // The game's one generator, seeded 1 until the app reseeds it from --seed.
  static Random& Shared();

 private:
  std::uint32_t Draw();

  std::mt19937 _engine;
  std::uint32_t _seed = 0;
  std::uint64_t _draws = 0;
};

}  // namespace rb
