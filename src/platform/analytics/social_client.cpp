/*
 * Marks the client initialised before running the callback, which therefore already sees
 * IsInitialized() return true.
 */
#include "platform/analytics/social_client.h"

#include "platform/base/log.h"

namespace rb {

void SocialClient::Init(const std::function<void()>& done) {
  _initialized = true;
  Log::Info("social: initialised");
  if (done) done();
}

void SocialClient::ActivateApp() { Log::Info("social: app activated"); }

}  // namespace rb
