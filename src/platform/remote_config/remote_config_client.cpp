/*
 * Fetches a JSON document of named values, checks it and makes it the active set, with a cache
 * file to start from. FetchAndActivate downloads on a worker thread, or directly for a file: URL,
 * and Finish then validates, activates and caches the result. The worker only downloads and
 * parses; its outcome goes through the dispatcher, so client state changes on the main thread. A
 * failed fetch leaves the earlier values active.
 */
#include "platform/remote_config/remote_config_client.h"

#include <nlohmann/json.hpp>

#include "platform/base/json_io.h"
#include "platform/base/main_thread_dispatcher.h"
#include "platform/remote_config/remote_config_source.h"

namespace rb {

const char* RemoteFetchTaskName(RemoteFetchTask task) {
  switch (task) {
    case RemoteFetchTask::RanToCompletion: return "RanToCompletion";
    case RemoteFetchTask::Faulted: return "Faulted";
    case RemoteFetchTask::Canceled: return "Canceled";
  }
  return "Unknown";
}

RemoteConfigClient::RemoteConfigClient(RemoteConfigOptions options, MainThreadDispatcher& dispatcher)
    : _options(std::move(options)), _dispatcher(dispatcher) {}

// The worker reaches the dispatcher through this object, so it must end before the members go.
// Outcomes it has already posted find _alive expired and are dropped.
RemoteConfigClient::~RemoteConfigClient() {
  *_alive = false;
  // Bounded by the timeout: the download gives up by then.
  if (_worker.joinable()) _worker.join();
}

// Values end up as strings whatever their JSON type: 3 becomes "3", true becomes "true", and a
// nested object its JSON text.
std::optional<RemoteConfigClient::Values> RemoteConfigClient::ParseDocument(const std::string& text,
                                                                            std::string* error) {
  std::string parseError;
  auto json = ParseJson(text, &parseError);
  if (!json) {
    if (error) *error = "not valid JSON: " + parseError;
    return std::nullopt;
  }
  if (!json->is_object()) {
    if (error) *error = "expected an object of named values, got " + JsonTypeName(*json);
    return std::nullopt;
  }
  Values values;
  for (auto it = json->begin(); it != json->end(); ++it)
    values[it.key()] = it->is_string() ? it->get<std::string>() : it->dump();
  return values;
}

// Works from its arguments alone, which lets the worker run it while the main thread uses the
// client.
RemoteConfigClient::Outcome RemoteConfigClient::Download(const std::string& url, double timeoutSeconds) {
  Outcome outcome;
  RemoteConfigDownload download = DownloadRemoteConfig(url, timeoutSeconds);
  if (!download.ok) {
    outcome.error = download.error;
    return outcome;
  }
  std::string error;
  auto values = ParseDocument(download.body, &error);
  if (!values) {
    outcome.error = "the document from " + url + " is " + error;
    return outcome;
  }
  outcome.ok = true;
  outcome.values = std::move(*values);
  return outcome;
}

// Having no cache counts as success. On failure the current values stay as they were.
bool RemoteConfigClient::LoadCache(std::string* error) {
  if (_options.cacheFile.empty() || !std::filesystem::exists(_options.cacheFile)) return true;
  JsonError readError;
  auto json = ReadJsonFile(_options.cacheFile, &readError);
  // Reading a missing key with [] gives null here, so a document without "values" fails the object
  // check.
  std::string problem;
  if (!json) problem = readError.ToString();
  else if (!json->is_object() || !(*json)["values"].is_object())
    problem = _options.cacheFile.string() + ": expected an object with \"values\"";
  if (!problem.empty()) {
    if (error) *error = "the cached remote settings are unreadable, ignored: " + problem;
    return false;
  }
  Values values;
  for (auto it = (*json)["values"].begin(); it != (*json)["values"].end(); ++it)
    values[it.key()] = it->is_string() ? it->get<std::string>() : it->dump();
  // Cached values pass the same check as fetched ones, which takes effect only if the validator is
  // set before loading.
  std::string refused;
  if (_validator && !_validator(values, &refused)) {
    if (error) *error = "the cached remote settings in " + _options.cacheFile.string() + " are refused: " + refused;
    return false;
  }
  _values = std::move(values);
  // Without both fields the values still count, but there is no last success, so the next fetch is
  // not throttled.
  if ((*json)["url"].is_string() && (*json)["fetchedAt"].is_number()) {
    _lastSuccessUrl = (*json)["url"].get<std::string>();
    _lastSuccess = Clock::time_point(std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>((*json)["fetchedAt"].get<double>())));
  }
  return true;
}

// Reads _lastSuccess unchecked, so it may run only after a success has been recorded, as Finish
// does.
void RemoteConfigClient::SaveCache() {
  if (_options.cacheFile.empty()) return;
  nlohmann::json values = nlohmann::json::object();
  for (const auto& [name, value] : _values) values[name] = value;
  double fetchedAt = std::chrono::duration<double>(_lastSuccess->time_since_epoch()).count();
  nlohmann::json cache = {{"url", _lastSuccessUrl}, {"fetchedAt", fetchedAt}, {"values", values}};
  std::string error;
  // The values stay active for this run either way; only the next start misses them.
  if (!WriteJsonFile(_options.cacheFile, cache, &error)) _failureMessage = "cannot cache the remote settings: " + error;
}

void RemoteConfigClient::Fail(RemoteFetchFailure reason, std::string message) {
  _status = RemoteFetchStatus::Failure;
  _failure = reason;
  _failureMessage = std::move(message);
}

RemoteFetchTask RemoteConfigClient::Finish(const Outcome& outcome) {
  // Cleared before anything can fail, so no outcome blocks later fetches.
  _fetching = false;
  if (!outcome.ok) {
    Fail(RemoteFetchFailure::Error, outcome.error);
    return RemoteFetchTask::Faulted;
  }
  std::string refused;
  if (_validator && !_validator(outcome.values, &refused)) {
    Fail(RemoteFetchFailure::Error, "the document from " + _options.url + " is refused: " + refused);
    return RemoteFetchTask::Faulted;
  }
  // Reached only after validation, so a refused document never replaces good values. SaveCache
  // comes last because it stores the time and URL set here and may leave its own message, with the
  // status still Success.
  _values = outcome.values;
  _status = RemoteFetchStatus::Success;
  _failure = RemoteFetchFailure::None;
  _failureMessage.clear();
  _lastSuccess = _now();
  _lastSuccessUrl = _options.url;
  SaveCache();
  return RemoteFetchTask::RanToCompletion;
}

void RemoteConfigClient::FetchAndActivate(std::function<void(RemoteFetchTask)> done) {
  // Even immediate results go through the dispatcher, so done never runs inside FetchAndActivate.
  auto report = [this, done](RemoteFetchTask task) {
    std::weak_ptr<bool> alive = _alive;
    _dispatcher.Post([alive, done, task] {
      if (alive.lock() && done) done(task);
    });
  };
  if (_fetching) {
    // The fetch under way keeps its status and its own callback; only this request is cancelled.
    report(RemoteFetchTask::Canceled);
    return;
  }
  if (_options.url.empty()) {
    Fail(RemoteFetchFailure::Error, "no URL is configured");
    report(RemoteFetchTask::Faulted);
    return;
  }
  // A local file is read at once and never throttled: a designer edits it between runs.
  if (_options.url.rfind("file:", 0) == 0) {
    report(Finish(Download(_options.url, _options.timeoutSeconds)));
    return;
  }
  Clock::time_point now = _now();
  auto interval = std::chrono::duration_cast<Clock::duration>(
      std::chrono::duration<double>(_options.minimumFetchIntervalSeconds));
  // With an interval of 3600 and a success at 1000, requests before 4600 are refused and one at
  // 4600 goes through. Failures do not move _lastSuccess, and a different URL is not held back.
  if (_lastSuccess && _lastSuccessUrl == _options.url && now < *_lastSuccess + interval) {
    _throttledEnd = *_lastSuccess + interval;
    Fail(RemoteFetchFailure::Throttled, "fetched less than the minimum interval ago");
    report(RemoteFetchTask::Faulted);
    return;
  }
  if (_worker.joinable()) _worker.join();  // the last one has finished: _fetching was false
  _fetching = true;
  _status = RemoteFetchStatus::Pending;
  std::weak_ptr<bool> alive = _alive;
  // URL and timeout are copied, so the thread never reads _options.
  _worker = std::thread([this, alive, done, url = _options.url, timeout = _options.timeoutSeconds] {
    auto outcome = std::make_shared<Outcome>(Download(url, timeout));
    // Only the main thread touches the client, and only while it lives.
    _dispatcher.Post([this, alive, done, outcome] {
      if (!alive.lock()) return;
      RemoteFetchTask task = Finish(*outcome);
      if (done) done(task);
    });
  });
}

// An absent name gives nullopt, which keeps it apart from a value that is an empty string.
std::optional<std::string> RemoteConfigClient::GetString(const std::string& name) const {
  auto it = _values.find(name);
  if (it == _values.end()) return std::nullopt;
  return it->second;
}

}  // namespace rb
