#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/base/log.h"

namespace rb::testing {

// Records every log line while alive, whether or not printing is on.
class LogCapture {
 public:
  LogCapture()
      : _subscription(Log::AddCaptureSink([this](LogLevel level, std::string_view text) {
          lines.emplace_back(level, std::string(text));
        })) {}

  // Every line of the level, joined by newlines, for substring checks.
  std::string Text(LogLevel level) const {
    std::string out;
    for (const auto& [l, text] : lines) {
      if (l == level) out += text + "\n";
    }
    return out;
  }

  std::vector<std::pair<LogLevel, std::string>> lines;

 private:
  Subscription _subscription;
};

}  // namespace rb::testing
