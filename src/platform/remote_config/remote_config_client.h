#pragma once

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace rb {

class MainThreadDispatcher;

enum class RemoteFetchStatus { NoFetchYet, Success, Failure, Pending };
enum class RemoteFetchFailure { None, Throttled, Error };
// How a fetch-and-activate task ended.
enum class RemoteFetchTask { RanToCompletion, Faulted, Canceled };

const char* RemoteFetchTaskName(RemoteFetchTask task);

struct RemoteConfigOptions {
  std::string url;  // http(s):// or file:
  double timeoutSeconds = 10;
  // An http(s) fetch from the same URL within this many seconds of the last good one
  // (this run's or the cached one's) is throttled.
  double minimumFetchIntervalSeconds = 3600;
  // The last activated document; empty keeps nothing across launches.
  std::filesystem::path cacheFile;
};

// The named values of a remote JSON document. A fetch downloads on a worker thread (local
// files are read at once, so a headless run sees them on its first frame), and its result is
// activated and reported on the main thread through the dispatcher. The worker never outlives
// the client: the destructor joins it, and a result that arrives after is dropped.
class RemoteConfigClient {
 public:
  using Clock = std::chrono::system_clock;
  using Values = std::map<std::string, std::string>;
  // Main thread: may refuse a document (error says why); a refused one is not activated.
  using Validator = std::function<bool(const Values&, std::string* error)>;

  RemoteConfigClient(RemoteConfigOptions options, MainThreadDispatcher& dispatcher);
  ~RemoteConfigClient();
  RemoteConfigClient(const RemoteConfigClient&) = delete;
  RemoteConfigClient& operator=(const RemoteConfigClient&) = delete;

  void SetValidator(Validator validator) { _validator = std::move(validator); }
  // For tests of throttling.
  void SetClock(std::function<Clock::time_point()> now) { _now = std::move(now); }

  // Activates the cached document. A missing cache is fine; a broken one is reported.
  bool LoadCache(std::string* error);

  // Fetches and activates; done runs on the main thread once the task ends. A call while a
  // fetch is under way is cancelled (the running one goes on).
  void FetchAndActivate(std::function<void(RemoteFetchTask)> done);

  RemoteFetchStatus lastFetchStatus() const { return _status; }
  RemoteFetchFailure lastFetchFailureReason() const { return _failure; }
  const std::string& lastFailureMessage() const { return _failureMessage; }
  Clock::time_point throttledEndTime() const { return _throttledEnd; }
  bool fetching() const { return _fetching; }

  // An activated value by name, as text (values that are not strings as their JSON text).
  std::optional<std::string> GetString(const std::string& name) const;

  // Reads a document: a JSON object of named values; nothing, with error, otherwise.
  static std::optional<Values> ParseDocument(const std::string& text, std::string* error);

 private:
  struct Outcome {
    bool ok = false;
    Values values;
    std::string error;
  };
  static Outcome Download(const std::string& url, double timeoutSeconds);
  RemoteFetchTask Finish(const Outcome& outcome);
  void Fail(RemoteFetchFailure reason, std::string message);
  void SaveCache();

  RemoteConfigOptions _options;
  MainThreadDispatcher& _dispatcher;
  Validator _validator;
  std::function<Clock::time_point()> _now = [] { return Clock::now(); };
  Values _values;
  RemoteFetchStatus _status = RemoteFetchStatus::NoFetchYet;
  RemoteFetchFailure _failure = RemoteFetchFailure::None;
  std::string _failureMessage;
  Clock::time_point _throttledEnd{};
  // The last good fetch, and from where; throttling counts from it.
  std::optional<Clock::time_point> _lastSuccess;
  std::string _lastSuccessUrl;
  bool _fetching = false;
  std::thread _worker;
  // Read by callbacks on the main thread: gone once the client is.
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace rb
