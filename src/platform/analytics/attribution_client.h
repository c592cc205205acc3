#pragma once

#include <string>

#include "platform/analytics/event_client.h"

namespace rb {

// The attribution service: events named by a 6-character token with text callback
// parameters, written to "attribution-*.jsonl". Events tracked before Start are kept
// and sent once it has started; the application token goes in a request header,
// never into the lines or the log.
class AttributionClient {
 public:
  static constexpr const char* kAppTokenHeader = "X-App-Token";

  explicit AttributionClient(EventClient::Options options) : _events(std::move(options)) {}

  // environment: "production" or "sandbox"; allowSuppressLogLevel lets the service
  // keep its own log quiet.
  void Start(const std::string& appToken, const std::string& environment, bool allowSuppressLogLevel);
  bool started() const { return _started; }
  const std::string& environment() const { return _environment; }

  void TrackEvent(const std::string& token, const EventParameters& callbackParameters);

  const EventClient& events() const { return _events; }

 private:
  EventClient _events;
  std::string _environment;
  bool _started = false;
};

}  // namespace rb
