/*
 * Brings three services up one after another when the component starts, logging each step so a
 * stalled start shows how far it got. The attribution client belongs to TrackingManager, which
 * creates it in Awake, so that manager must have woken before Start runs here.
 */
#include "services/services_bootstrap.h"

#include "platform/base/log.h"
#include "platform/base/settings.h"
#include "platform/scene/scene.h"
#include "services/ads_manager.h"
#include "services/attribution_tokens.h"
#include "services/tracking_manager.h"

namespace rb {

SocialClient& ServicesBootstrap::Social() {
  static SocialClient social;
  return social;
}

void ServicesBootstrap::Start() {
  Log::Info("ServicesBootstrap: social");
  if (Social().IsInitialized()) Social().ActivateApp();
  else Social().Init([] {});

  Log::Info("ServicesBootstrap: ads");
  AdsManager::Instance().Initialize();

  Log::Info("ServicesBootstrap: attribution");
  Settings* settings = scene().Service<Settings>();
  std::string appToken = settings ? settings->GetString("attribution.appToken", kDefaultAttributionAppToken)
                                  : std::string(kDefaultAttributionAppToken);
  // A token of the wrong shape only earns a warning; it is still passed to the client below.
  if (!LooksLikeAttributionToken(appToken, 12))
    Log::Warning("ServicesBootstrap: the setting attribution.appToken is not 12 lowercase letters or digits");
  TrackingManager* tracking = TrackingManager::instance;
  // By this point social and ads are already started, so returning here leaves out attribution
  // alone.
  if (!tracking || !tracking->attribution()) {
    Log::Error("ServicesBootstrap: no TrackingManager in the scene; attribution events are not sent");
    return;
  }
  tracking->attribution()->Start(appToken, "production", true);
}

}  // namespace rb
