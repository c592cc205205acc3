/*
 * Holds the hand-written float reading and writing to the standard library's results, comparing
 * error code, characters consumed and value.
 */
#include "platform/base/number_chars.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>

namespace rb {
namespace {

// The browser build reads floats with the fallback; it must agree with from_chars here.
TEST(NumberChars, FloatFallbackReadsAsFromCharsDoes) {
  // The odd texts test where reading stops: "12abc" consumes two characters, "1e" only the 1, and
  // "0x10" only the leading 0.
  for (const char* text : {"0.25", "-3", "800", "1e3", "2.5e-3", "1.", ".5", "inf", "-infinity", "nan", "12abc",
                           "1e", "1e999", "-1e999", "", "-", "+1", " 1", "0x10", "-0x1p3", "abc", "3.4e38", "1e39"}) {
    for (bool wide : {false, true}) {
      SCOPED_TRACE(std::string(text) + (wide ? " as double" : " as float"));
      const char* end = text + std::strlen(text);
      auto check = [&](auto expected, auto fallback) {
        auto want = std::from_chars(text, end, expected);
        auto got = charconv_fallback::ParseFloat(text, end, fallback);
        EXPECT_EQ(got.ec, want.ec);
        // After an error only the code is compared, not the value or position.
        if (want.ec == std::errc()) {
          EXPECT_EQ(got.ptr - text, want.ptr - text);
          // NaN is unequal to itself, so it needs its own branch.
          if (expected == expected) EXPECT_EQ(fallback, expected);
          else EXPECT_NE(fallback, fallback);  // both NaN
        }
      };
      // The argument's type picks the width: 1e39 fits a double but overflows a float.
      if (wide) check(0.0, 0.0);
      else check(0.0f, 0.0f);
    }
  }
}

TEST(NumberChars, FloatFallbackWritesWhatToCharsWrites) {
  // Comparing text also tells -0 from 0, which compare equal as numbers.
  for (float value : {6.5f, 800.0f, 5.25f, 0.1f, -1.0f / 3.0f, 1e-7f, 3.4e38f, 0.0f, -0.0f, 123456.0f, 1e6f, 0.001f,
                      std::numeric_limits<float>::denorm_min(), 16777216.0f}) {
    EXPECT_EQ(charconv_fallback::ShortestFloat(value), ShortestText(value));
  }
}

}  // namespace
}  // namespace rb
