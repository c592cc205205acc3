/*
 * Brings the ball's tuning from a remote settings document into the game state. Awake builds the
 * client, tries the cached document first and then, given a URL, starts a fetch that reports back
 * through FetchComplete. Both routes end in TakeTuning, which parses and range-checks the text
 * before it replaces the current tuning, so a refused text leaves the old one standing. The
 * client's validator applies the same check earlier, before a document is activated.
 */
#include "tuning/remote_setting_controller.h"

#include <ctime>

#include "ball/player_setting.h"
#include "flow/game_data.h"
#include "platform/base/log.h"
#include "platform/base/main_thread_dispatcher.h"
#include "platform/base/settings.h"
#include "platform/engine/engine.h"
#include "platform/scene/scene.h"

namespace rb {

RemoteSettingController* RemoteSettingController::_singleton = nullptr;

namespace {

std::string LocalDateTimeText(std::chrono::system_clock::time_point at) {
  std::time_t t = std::chrono::system_clock::to_time_t(at);
  std::tm local{};
  localtime_r(&t, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
  return text;
}

}  // namespace

RemoteSettingController* RemoteSettingController::singleton() {
  if (!_singleton) Log::Info("need instance RemoteSettingController");
  return _singleton;
}

void RemoteSettingController::Awake() {
  _singleton = this;
  RemoteConfigOptions options;
  if (const Settings* settings = scene().Service<Settings>()) {
    options.url = settings->GetString("remoteConfig.url", "");
    options.timeoutSeconds = settings->GetDouble("remoteConfig.timeoutSeconds", options.timeoutSeconds);
    options.minimumFetchIntervalSeconds =
        settings->GetDouble("remoteConfig.minimumFetchIntervalSeconds", options.minimumFetchIntervalSeconds);
  }
  // Copied because options is moved into the client below, while the URL is still needed at the
  // end to decide whether to fetch.
  std::string url = options.url;
  if (const Engine* engine = scene().Service<Engine>(); engine && !engine->options().dataDir.empty())
    options.cacheFile = engine->options().dataDir / kCacheFile;
  _client = std::make_unique<RemoteConfigClient>(std::move(options), MainThreadDispatcher::Main());
  // A document whose tuning the ball cannot take is never activated, so it replaces nothing.
  _client->SetValidator([](const RemoteConfigClient::Values& values, std::string* error) {
    // A document without the value passes: it has no tuning to refuse, and FetchComplete only
    // warns about it.
    auto it = values.find(kValueName);
    return it == values.end() || ReadTuning(it->second, error) != nullptr;
  });
  std::string error;
  // A failed cache load is logged but does not end Awake, so the fetch below still gets its
  // chance.
  if (!_client->LoadCache(&error)) Log::Error(error);
  else TakeTuning("the cached remote settings");
  // Without a URL the template tuning stands, and that is no error. Asked before the first
  // frame, so a local file's tuning reaches a level started from the command line.
  if (!url.empty()) FetchDataAsync();
}

void RemoteSettingController::OnDestroy() {
  // A newer controller may have taken the pointer in its own Awake; clearing it only when it is
  // ours keeps that one reachable.
  if (_singleton == this) _singleton = nullptr;
  _client.reset();  // joins the worker; its late result is dropped
}

void RemoteSettingController::FetchDataAsync() {
  // The callback holds a handle instead of this and looks the controller up when the fetch ends,
  // so one destroyed meanwhile is not called.
  Handle<RemoteSettingController> self = HandleTo(this);
  _client->FetchAndActivate([self](RemoteFetchTask task) {
    if (RemoteSettingController* controller = self.Get()) controller->FetchComplete(task);
  });
}

std::shared_ptr<PlayerSetting> RemoteSettingController::ReadTuning(const std::string& text, std::string* error) {
  std::string reason;
  auto setting = PlayerSetting::Parse(text, &reason);
  // A text that parses must also pass the range check, whose answer overwrites reason; an empty
  // one means accepted.
  if (setting) reason = setting->RangeError();
  if (!reason.empty()) {
    if (error) *error = std::string(kValueName) + " is refused: " + reason;
    return nullptr;
  }
  return setting;
}

void RemoteSettingController::TakeTuning(const char* from) {
  auto text = _client->GetString(kValueName);
  // No value means nothing to take and nothing to log here; the current tuning stays.
  if (!text) return;
  std::string error;
  if (auto setting = ReadTuning(*text, &error)) GameData::Instance().PlayerSetting = std::move(setting);
  else Log::Error(std::string(from) + ": " + error);
}

void RemoteSettingController::FetchComplete(RemoteFetchTask task) {
  Log::Info(std::string("Complete Load FetchDataAsync - task: ") + RemoteFetchTaskName(task));
  switch (_client->lastFetchStatus()) {
    case RemoteFetchStatus::Pending:
      Log::Info("=======Latest Fetch call still pending.");
      break;
    case RemoteFetchStatus::Failure:
      if (_client->lastFetchFailureReason() == RemoteFetchFailure::Throttled) {
        Log::Info("======Fetch throttled until " + LocalDateTimeText(_client->throttledEndTime()));
      } else {
        Log::Info("======Fetch failed for unknown reason");
        // The reason is known here; the log keeps it for whoever tunes the ball.
        Log::Error("remote settings: " + _client->lastFailureMessage());
      }
      break;
    case RemoteFetchStatus::Success:
      if (!_client->GetString(kValueName)) {
        Log::Warning(std::string("remote settings: no ") + kValueName + "; the tuning stays");
      } else {
        TakeTuning("remote settings");
        Log::Info("Complete Load ======Fetch success=");
      }
      break;
    case RemoteFetchStatus::NoFetchYet:
      break;
  }
  if (task == RemoteFetchTask::Canceled) Log::Info("=======cancel");
  else if (task == RemoteFetchTask::Faulted) Log::Info("=======fault");
  else Log::Info("=======complete");
}

}  // namespace rb
