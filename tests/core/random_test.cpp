/*
 * Fixes what callers may rely on from the random generator: equal seeds give equal sequences,
 * seeding again restarts the sequence, and known seeds yield known numbers. Integer ranges leave
 * out their maximum and fall back to the minimum when empty, while a float range may return its
 * upper end. The tests make their own generators, apart from the last, which works on the shared
 * one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <vector>

#include "core/random.h"

namespace rb {
namespace {

TEST(Random, SameSeedRepeatsAndSeedRestarts) {
  Random a(42), b(42), other(43);
  std::vector<int> first, second, third;
  for (int i = 0; i < 20; ++i) {
    first.push_back(a.Range(0, 1000));
    second.push_back(b.Range(0, 1000));
    third.push_back(other.Range(0, 1000));
  }
  EXPECT_EQ(first, second);
  EXPECT_NE(first, third);
  a.Seed(42);
  EXPECT_EQ(a.Range(0, 1000), first[0]);
}

// Replays depend on these exact draws; they must not change with the standard library.
TEST(Random, DrawsAreFixedForASeed) {
  Random random(1);
  // The integer division drops the low 8 bits and leaves 24, which a float holds exactly:
  // 1791095845 / 256 is 6996468, and over 2^24 that is about 0.41702.
  EXPECT_FLOAT_EQ(random.Value(), 1791095845u / 256 / 16777216.0f);  // first mt19937 word for seed 1
  std::vector<int> ints;
  for (int i = 0; i < 5; ++i) ints.push_back(random.Range(-10, 10));
  std::vector<float> floats;
  for (int i = 0; i < 3; ++i) floats.push_back(random.Range(2.0f, 4.0f));
  EXPECT_EQ(ints, (std::vector<int>{9, -6, -2, -7, 3}));
  EXPECT_EQ(floats, (std::vector<float>{2.60466504f, 3.99808097f, 2.29351187f}));
}

TEST(Random, IntRangeStaysInBoundsAndCoversThem) {
  struct Case {
    int min, max;
    std::size_t distinct;  // values expected over many draws
  };
  const Case cases[] = {
      {0, 3, 3}, {-5, 5, 10}, {7, 8, 1}, {5, 5, 1}, {5, 2, 1}, {INT_MIN, INT_MAX, 0},
  };
  for (const auto& c : cases) {
    Random random(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
      int v = random.Range(c.min, c.max);
      if (c.max > c.min) {
        EXPECT_GE(v, c.min);
        EXPECT_LT(v, c.max);
      } else {
        EXPECT_EQ(v, c.min);  // empty range
      }
      seen.insert(v);
    }
    // Zero stands for the full int range: 2000 draws cannot cover it, so only its bounds are
    // checked.
    if (c.distinct) {
      EXPECT_EQ(seen.size(), c.distinct) << c.min << ".." << c.max;
    }
  }
}

TEST(Random, FloatDrawsStayInBounds) {
  Random random(3);
  float lowest = 1, highest = 0;
  for (int i = 0; i < 5000; ++i) {
    float v = random.Value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LT(v, 1.0f);
    lowest = std::min(lowest, v);
    highest = std::max(highest, v);
    float r = random.Range(-2.5f, 4.0f);
    ASSERT_GE(r, -2.5f);
    ASSERT_LE(r, 4.0f);
  }
  EXPECT_LT(lowest, 0.01f);
  EXPECT_GT(highest, 0.99f);
  EXPECT_EQ(random.Range(3.0f, 3.0f), 3.0f);
  // The width is 6e38, beyond the largest float of about 3.4e38, so max - min computed in float
  // would be infinite.
  float wide = random.Range(-3e38f, 3e38f);
  EXPECT_TRUE(wide >= -3e38f && wide <= 3e38f);
}

TEST(Random, SharedIsOneReseedableGenerator) {
  Random& shared = Random::Shared();
  EXPECT_EQ(&shared, &Random::Shared());
  shared.Seed(99);
  Random same(99);
  EXPECT_EQ(shared.Range(0, 1 << 30), same.Range(0, 1 << 30));
  shared.Seed(1);
}

}  // namespace
}  // namespace rb
