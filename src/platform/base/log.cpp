#include "platform/base/log.h"

#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace rb {
namespace {

struct SinkEntry {
  std::shared_ptr<const LogSink> sink;
  bool capture = false;
};

struct LogState {
  // Recursive so a sink may log; held while sinks run so a disposed sink is never called after.
  std::recursive_mutex mutex;
  bool enabled = true;
  bool forcedOn = false;
  std::uint64_t nextId = 1;
  std::map<std::uint64_t, SinkEntry> sinks;
};

LogState& State() {
  // Never destroyed: subscriptions held by other statics may be disposed during exit.
  static LogState* state = new LogState();
  return *state;
}

Subscription Add(LogSink sink, bool capture) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  std::uint64_t id = s.nextId++;
  s.sinks[id] = SinkEntry{std::make_shared<const LogSink>(std::move(sink)), capture};
  return Subscription([id] {
    LogState& st = State();
    std::lock_guard inner(st.mutex);
    st.sinks.erase(id);
  });
}

}  // namespace

std::string Log::FormatLine(LogLevel level, std::string_view text) {
  switch (level) {
    case LogLevel::Warning: return "[warning] " + std::string(text);
    case LogLevel::Error: return "[error] " + std::string(text);
    case LogLevel::Log: break;
  }
  return std::string(text);
}

void Log::Write(LogLevel level, std::string_view text) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  const bool printing = s.enabled || s.forcedOn;
  if (printing) {
    std::string line = FormatLine(level, text);
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
  }
  // Walk by id so a sink that adds or removes sinks does not upset the walk;
  // sinks added during this line start with the next one.
  const std::uint64_t lastId = s.nextId;
  for (auto it = s.sinks.begin(); it != s.sinks.end() && it->first < lastId;) {
    const std::uint64_t id = it->first;
    if (printing || it->second.capture) {
      std::shared_ptr<const LogSink> sink = it->second.sink;
      (*sink)(level, text);
    }
    it = s.sinks.upper_bound(id);
  }
}

void Log::SetEnabled(bool enabled) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.enabled = enabled;
}

void Log::SetForcedOn(bool forcedOn) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.forcedOn = forcedOn;
}

bool Log::IsEnabled() {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  return s.enabled || s.forcedOn;
}

bool Log::Heard() {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  if (s.enabled || s.forcedOn) return true;
  for (const auto& [id, entry] : s.sinks)
    if (entry.capture) return true;
  return false;
}

Subscription Log::AddSink(LogSink sink) { return Add(std::move(sink), false); }

Subscription Log::AddCaptureSink(LogSink sink) { return Add(std::move(sink), true); }

}  // namespace rb
