/*
 * Checks local date-time text in both directions and the clock that tests drive by hand. Parsing
 * is strict about shape and ranges, formatting drops fractions, and LocalClock reads whichever
 * clock was last installed.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/base/local_clock.h"

namespace rb {
namespace {

TEST(LocalClock, TextRoundTripsToTheSecond) {
  // The samples include the last second of a year and a leap day.
  for (const char* text : {"2025-01-01 09:00:00", "1999-12-31 23:59:59", "2024-02-29 00:00:01", "2000-03-01 12:34:56"}) {
    SCOPED_TRACE(text);
    auto time = ParseLocalDateTime(text);
    ASSERT_TRUE(time);
    EXPECT_EQ(FormatLocalDateTime(*time), text);
    // Fractions are dropped when written: the stored start keeps whole seconds.
    EXPECT_EQ(FormatLocalDateTime(*time + std::chrono::duration<double>(0.75)), text);
  }
  auto t = ParseLocalDateTime("2025-01-01T09:00:00");
  ASSERT_TRUE(t);
  // 601 s is ten minutes and one second, so the result crosses both a minute and an hour.
  EXPECT_EQ(FormatLocalDateTime(*t - std::chrono::seconds(601)), "2025-01-01 08:49:59");
  EXPECT_EQ(FormatLocalDateTime(*t + std::chrono::hours(24 * 365)), "2026-01-01 09:00:00");
}

TEST(LocalClock, RejectsTextThatIsNotADateTime) {
  // Some of these differ by one detail: 2025 has no 29 February, one text ends in a space, and
  // "+025" fills four characters but is not four digits.
  for (const char* text : {"", "garbage", "2025-01-01", "2025-01-01 09:00", "2025-13-01 09:00:00",
                           "2025-02-29 09:00:00", "2025-01-32 09:00:00", "2025-01-01 24:00:00",
                           "2025-01-01 09:60:00", "2025-01-01 09:00:60", "2025-01-01 09:00:00 ", "2025/01/01 09:00:00",
                           "01/01/2025 09:00:00", "2025-1-01 09:00:00", "+025-01-01 09:00:00"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(ParseLocalDateTime(text));
  }
}

TEST(LocalClock, VirtualClockStartsAtAFixedDateAndMovesOnlyWhenTold) {
  VirtualLocalClock clock;
  EXPECT_EQ(FormatLocalDateTime(clock.Now()), VirtualLocalClock::kDefaultStart);
  // Each step is a fraction of a second, so the clock must carry fractions between calls to reach
  // 09:00:01.
  for (int i = 0; i < 60; ++i) clock.Advance(1.0 / 60.0);
  EXPECT_EQ(FormatLocalDateTime(clock.Now()), "2025-01-01 09:00:01");
  clock.Set(*ParseLocalDateTime("2030-06-15 18:30:00"));
  EXPECT_EQ(FormatLocalDateTime(clock.Now()), "2030-06-15 18:30:00");

  LocalClock::Set(&clock);
  EXPECT_EQ(FormatLocalDateTime(LocalClock::Now()), "2030-06-15 18:30:00");
  // The clock is a local variable installed by address, so it is taken out before it goes out of
  // scope.
  LocalClock::Set(nullptr);
  EXPECT_NE(&LocalClock::Current(), &clock);
}

}  // namespace
}  // namespace rb
