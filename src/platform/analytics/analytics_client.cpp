/*
 * Puts a small analytics interface over EventClient: events are passed on without a token, and the
 * dependency check turns the state of the event log into a status.
 */
#include "platform/analytics/analytics_client.h"

#include "platform/base/main_thread_dispatcher.h"

namespace rb {

const char* DependencyStatusName(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
    case DependencyStatus::UnavailableOther: return "UnavailableOther";
  }
  // Reached only by a value outside the enumerators, such as one cast from an integer.
  return "UnavailableOther";
}

AnalyticsClient::AnalyticsClient(EventClient::Options options) : _events(std::move(options)) {}

void AnalyticsClient::CheckDependencies(std::function<void(DependencyStatus)> done) {
  // A client without a directory keeps ok() true, so a run that holds events only in memory also
  // reports Available.
  DependencyStatus status = _events.ok() ? DependencyStatus::Available : DependencyStatus::UnavailableMissing;
  MainThreadDispatcher::Main().Post([done = std::move(done), status] { done(status); });
}

void AnalyticsClient::LogEvent(const std::string& name, const EventParameters& parameters) {
  _events.Write({name, parameters, ""});
}

}  // namespace rb
