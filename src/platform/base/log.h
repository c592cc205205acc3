#pragma once

#include <functional>
#include <string_view>

#include "core/subscription.h"

namespace rb {

enum class LogLevel { Log, Warning, Error };

using LogSink = std::function<void(LogLevel, std::string_view)>;

// The debug log. Lines go to stderr ("[warning] ...", "[error] ...", plain for Log) and to
// every sink, but only while the log is enabled; capture sinks (for tests) get every line.
// Write may be called from any thread; sinks run on the writing thread, one line at a time.
class Log {
 public:
  static void Write(LogLevel level, std::string_view text);
  static void Info(std::string_view text) { Write(LogLevel::Log, text); }
  static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  static void Error(std::string_view text) { Write(LogLevel::Error, text); }

  // The game switches printing off at start; --log forces it back on whatever SetEnabled says.
  static void SetEnabled(bool enabled);
  static void SetForcedOn(bool forcedOn);
  static bool IsEnabled();
  // Whether a line written now goes anywhere (printed, or to a capture sink): a line that
  // costs something to build is built only then.
  static bool Heard();

  // The sink receives lines while the log is enabled, until the subscription is disposed.
  static Subscription AddSink(LogSink sink);
  // The sink receives every line, enabled or not, until the subscription is disposed.
  static Subscription AddCaptureSink(LogSink sink);

  // "[warning] text", "[error] text" or "text".
  static std::string FormatLine(LogLevel level, std::string_view text);
};

}  // namespace rb
