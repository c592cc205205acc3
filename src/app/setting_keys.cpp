#include "app/setting_keys.h"

#include <algorithm>

#include "services/attribution_tokens.h"

namespace rb {

const std::vector<std::string>& KnownSettingKeys() {
  // Read by the ads mediation (app key), the local video provider, the analytics and
  // attribution clients (collectors, tokens), the remote tuning, the window (vsync), the
  // runner (scene, frame cap) and the string table (language, for this run only).
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> keys = {"ads.appKey",
                                     "ads.availability",
                                     "analytics.collectorUrl",
                                     "attribution.appToken",
                                     "attribution.collectorUrl",
                                     "display.maxFps",
                                     "display.vsync",
                                     "language",
                                     "remoteConfig.minimumFetchIntervalSeconds",
                                     "remoteConfig.timeoutSeconds",
                                     "remoteConfig.url",
                                     "scene"};
    for (const auto& [event, token] : DefaultAttributionTokens()) keys.push_back("attribution.token." + event);
    std::sort(keys.begin(), keys.end());
    return keys;
  }();
  return keys;
}

bool IsKnownSettingKey(const std::string& key) {
  const auto& keys = KnownSettingKeys();
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

}  // namespace rb
