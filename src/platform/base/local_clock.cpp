/*
 * Turns local wall-clock times into text and back, and decides which clock readings come from. A
 * system reading and a parsed text are both built as a calendar day plus hours, minutes and
 * seconds, so they lie on one scale and can be compared. LocalClock::Current chooses between a
 * borrowed pointer and a built-in system clock.
 */
#include "platform/base/local_clock.h"

#include <cstdio>
#include <ctime>

namespace rb {

namespace {

using std::chrono::days;
using std::chrono::duration;
using std::chrono::floor;
using std::chrono::seconds;

const ILocalClock* g_current = nullptr;

// Reads exactly `width` digits at `at`, moving past them.
bool ReadNumber(std::string_view text, std::size_t& at, std::size_t width, int& out) {
  // On a text that is too short, as on a non-digit below, at and out keep their old values: both
  // are written only after the last digit has passed.
  if (at + width > text.size()) return false;
  int value = 0;
  for (std::size_t i = 0; i < width; ++i) {
    char c = text[at + i];
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  at += width;
  out = value;
  return true;
}

bool Expect(std::string_view text, std::size_t& at, char c) {
  if (at >= text.size() || text[at] != c) return false;
  ++at;
  return true;
}

}  // namespace

std::string FormatLocalDateTime(LocalDateTime time) {
  // floor rounds down where a cast would round towards zero, which matters before 1970: -0.5 s
  // becomes -1 s and prints as 1969-12-31 23:59:59. Flooring the day too keeps whole - day between
  // 0 and 86399 seconds.
  auto whole = floor<seconds>(time);
  auto day = floor<days>(whole);
  std::chrono::year_month_day date{day};
  std::chrono::hh_mm_ss<seconds> clock{whole - day};
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02u %02d:%02d:%02d", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                static_cast<int>(clock.seconds().count()));
  return buffer;
}

std::optional<LocalDateTime> ParseLocalDateTime(std::string_view text) {
  std::size_t at = 0;
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  if (!ReadNumber(text, at, 4, year) || !Expect(text, at, '-') || !ReadNumber(text, at, 2, month) ||
      !Expect(text, at, '-') || !ReadNumber(text, at, 2, day))
    return std::nullopt;
  if (at >= text.size() || (text[at] != ' ' && text[at] != 'T')) return std::nullopt;
  ++at;
  if (!ReadNumber(text, at, 2, hour) || !Expect(text, at, ':') || !ReadNumber(text, at, 2, minute) ||
      !Expect(text, at, ':') || !ReadNumber(text, at, 2, second) || at != text.size())
    return std::nullopt;
  std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                                   std::chrono::day(static_cast<unsigned>(day))};
  // This check must precede the conversion below, which would carry 2025-02-30 over to March 2. No
  // field can be negative, because ReadNumber takes digits only.
  if (!date.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
  auto whole = std::chrono::local_days(date) + std::chrono::hours(hour) + std::chrono::minutes(minute) +
               seconds(second);
  return LocalDateTime(duration<double>(whole.time_since_epoch()));
}

LocalDateTime SystemLocalClock::Now() const {
  auto now = std::chrono::system_clock::now();
  std::time_t t = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  // The fraction of the second comes from the system clock; the rest from the local calendar.
  auto fraction = duration<double>(now - std::chrono::system_clock::from_time_t(t));
  // tm counts years from 1900 and months from 0, so 125 and 0 become January 2025.
  std::chrono::year_month_day date{std::chrono::year(local.tm_year + 1900),
                                   std::chrono::month(static_cast<unsigned>(local.tm_mon + 1)),
                                   std::chrono::day(static_cast<unsigned>(local.tm_mday))};
  auto whole = std::chrono::local_days(date) + std::chrono::hours(local.tm_hour) +
               std::chrono::minutes(local.tm_min) + seconds(local.tm_sec);
  return LocalDateTime(duration<double>(whole.time_since_epoch()) + fraction);
}

// The dereference needs kDefaultStart to stay in a form ParseLocalDateTime accepts.
VirtualLocalClock::VirtualLocalClock() : _start(*ParseLocalDateTime(kDefaultStart)) {}

const ILocalClock& LocalClock::Current() {
  static const SystemLocalClock system;
  return g_current ? *g_current : system;
}

void LocalClock::Set(const ILocalClock* clock) { g_current = clock; }

}  // namespace rb
