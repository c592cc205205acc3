#pragma once

#include <algorithm>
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

  // Lines equal to text, and whether any line holds part, at any level.
  int Count(const std::string& text) const {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const auto& l) { return l.second == text; }));
  }
  bool Has(const std::string& part) const {
    return std::any_of(lines.begin(), lines.end(), [&](const auto& l) { return l.second.find(part) != std::string::npos; });
  }

  std::vector<std::pair<LogLevel, std::string>> lines;

 private:
  Subscription _subscription;
};

}  // namespace rb::testing
