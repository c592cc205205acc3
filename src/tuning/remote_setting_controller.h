#pragma once

#include <memory>

#include "platform/remote_config/remote_config_client.h"
#include "platform/scene/component.h"
#include "platform/scene/type_builder.h"

namespace rb {

// Fetches the remote settings and hands their "PlayerConfig" to the game state as the ball's
// tuning; a ball reads it when it enters a level, so one already rolling keeps its values.
// Reads the settings "remoteConfig.url" (none: no fetch), "remoteConfig.timeoutSeconds" and
// "remoteConfig.minimumFetchIntervalSeconds"; the last activated document is cached in the
// data directory, so a start without the network plays with it.
class RemoteSettingController : public Component {
 public:
  static constexpr const char* kValueName = "PlayerConfig";
  static constexpr const char* kCacheFile = "remote_config.json";

  // The most recently created one; logs "need instance RemoteSettingController" when none.
  static RemoteSettingController* singleton();

  static void Describe(TypeBuilder<RemoteSettingController>&) {}

  // Starts a fetch-and-activate; FetchComplete runs on the main thread when it ends.
  void FetchDataAsync();
  void FetchComplete(RemoteFetchTask task);

  RemoteConfigClient* client() { return _client.get(); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  // The tuning read from PlayerConfig text, or null with why not.
  static std::shared_ptr<struct PlayerSetting> ReadTuning(const std::string& text, std::string* error);
  void TakeTuning(const char* from);

  static RemoteSettingController* _singleton;
  std::unique_ptr<RemoteConfigClient> _client;
};

}  // namespace rb
