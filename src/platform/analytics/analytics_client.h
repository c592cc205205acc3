#pragma once

#include <functional>
#include <string>

#include "platform/analytics/event_client.h"

namespace rb {

// Result of the analytics client's dependency check; "available" is the first value.
enum class DependencyStatus { Available, UnavailableDisabled, UnavailableInvalid, UnavailableMissing, UnavailableOther };

const char* DependencyStatusName(DependencyStatus status);

// The analytics service: events with text or integer parameters, written to
// "analytics-*.jsonl" in the data directory and sent to the collector when one is set.
class AnalyticsClient {
 public:
  explicit AnalyticsClient(EventClient::Options options);

  // Checks that events can be kept; the result reaches done on the main thread
  // (through the main-thread dispatcher), never inside this call.
  void CheckDependencies(std::function<void(DependencyStatus)> done);
  // The default application handle: begins sending to the collector.
  void TakeDefaultApp() { _events.StartUpload(); }

  void LogEvent(const std::string& name, const EventParameters& parameters = {});

  const EventClient& events() const { return _events; }

 private:
  EventClient _events;
};

}  // namespace rb
