#include "platform/analytics/attribution_client.h"

#include "platform/base/log.h"

namespace rb {

void AttributionClient::Start(const std::string& appToken, const std::string& environment,
                              bool allowSuppressLogLevel) {
  if (_started) return;
  _started = true;
  _environment = environment;
  Log::Info("attribution: started (" + environment + (allowSuppressLogLevel ? ", log level suppressed)" : ")"));
  _events.StartUpload({{kAppTokenHeader, appToken}});
}

void AttributionClient::TrackEvent(const std::string& token, const EventParameters& callbackParameters) {
  // The event name is its token: the service knows events by token alone.
  _events.Write({token, callbackParameters, token});
}

}  // namespace rb
