/*
 * Checks by table that int sums and differences clamp to INT_MAX or INT_MIN where the exact result
 * would not fit.
 */
#include "core/saturating.h"

#include <gtest/gtest.h>

#include <climits>

namespace rb {
namespace {

TEST(Saturating, SumsStopAtTheIntLimits) {
  struct Case {
    int a, b, sum, difference;
  };
  // In the last case 0 - INT_MIN is one more than INT_MAX, so the difference clamps to INT_MAX.
  for (const Case& c : {Case{2, 3, 5, -1}, Case{INT_MAX - 5, 10, INT_MAX, INT_MAX - 15},
                        Case{INT_MAX, INT_MAX, INT_MAX, 0}, Case{INT_MIN + 5, -10, INT_MIN, INT_MIN + 15},
                        Case{INT_MAX, -1, INT_MAX - 1, INT_MAX}, Case{INT_MIN, 1, INT_MIN + 1, INT_MIN},
                        Case{0, INT_MIN, INT_MIN, INT_MAX}}) {
    EXPECT_EQ(SaturatingAdd(c.a, c.b), c.sum) << c.a << " + " << c.b;
    EXPECT_EQ(SaturatingSub(c.a, c.b), c.difference) << c.a << " - " << c.b;
  }
}

}  // namespace
}  // namespace rb
