#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace rb {

// A reading of the device's local wall clock (no time zone attached), in seconds
// with fractions. Stored values keep whole seconds only.
using LocalDateTime = std::chrono::local_time<std::chrono::duration<double>>;

// "2025-01-01 09:00:00": the text form the game stores and --now takes.
std::string FormatLocalDateTime(LocalDateTime time);
// Reads "YYYY-MM-DD HH:MM:SS" (a "T" may stand for the space); none for anything
// else, including impossible dates such as February 30.
std::optional<LocalDateTime> ParseLocalDateTime(std::string_view text);

// Where the game reads the local date and time: cool-downs and retention use it,
// so tests and headless runs can set the time.
class ILocalClock {
 public:
  virtual ~ILocalClock() = default;
  virtual LocalDateTime Now() const = 0;
};

// The device's clock in its local time zone.
class SystemLocalClock : public ILocalClock {
 public:
  LocalDateTime Now() const override;
};

// A clock that moves only when told: tests set it, and a headless run advances it
// by each frame's time so runs repeat exactly.
class VirtualLocalClock : public ILocalClock {
 public:
  static constexpr const char* kDefaultStart = "2025-01-01 09:00:00";

  VirtualLocalClock();
  explicit VirtualLocalClock(LocalDateTime start) : _start(start) {}

  LocalDateTime Now() const override { return _start + std::chrono::duration<double>(_elapsed); }
  void Set(LocalDateTime now) {
    _start = now;
    _elapsed = 0;
  }
  // Moves the clock on (or back, with a negative amount) by seconds.
  void Advance(double seconds) { _elapsed += seconds; }

 private:
  // Frame times add up apart from the date, where a double still resolves them finely.
  LocalDateTime _start;
  double _elapsed = 0;
};

// The clock the game reads. Unset, it is the system clock.
class LocalClock {
 public:
  static const ILocalClock& Current();
  static LocalDateTime Now() { return Current().Now(); }
  // The clock must outlive its use; null goes back to the system clock.
  static void Set(const ILocalClock* clock);
};

}  // namespace rb
