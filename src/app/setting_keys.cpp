#include "app/setting_keys.h"

#include <algorithm>

namespace rb {

const std::vector<std::string>& KnownSettingKeys() {
  // Read by the ads mediation (app key), the local video provider, the remote tuning and the
  // runner (scene).
  static const std::vector<std::string> keys = {"ads.appKey",
                                                "ads.availability",
                                                "remoteConfig.minimumFetchIntervalSeconds",
                                                "remoteConfig.timeoutSeconds",
                                                "remoteConfig.url",
                                                "scene"};
  return keys;
}

bool IsKnownSettingKey(const std::string& key) {
  const auto& keys = KnownSettingKeys();
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

}  // namespace rb
