/*
 * Moves lines from an EventJournal to an HTTP collector on one worker thread. The worker starts
 * only if the URL splits; Run then repeats wait, Peek, Send and Acknowledge. Wake and the
 * destructor rouse it through _woken and _stop, both guarded by _mutex, which is not held while
 * the journal or the network is in use. The cursor moves only after a 2xx answer, so a failed
 * batch is read again from the same place.
 */
#include "platform/analytics/event_uploader.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>

#include "platform/base/log.h"

namespace rb {

bool EventUploader::SplitUrl(const std::string& url, std::string* origin, std::string* path) {
  auto scheme = url.find("://");
  if (scheme == std::string::npos) return false;
  std::string name = url.substr(0, scheme);
  if (name != "http" && name != "https") return false;
  auto slash = url.find('/', scheme + 3);
  std::string host = url.substr(scheme + 3, slash == std::string::npos ? std::string::npos : slash - scheme - 3);
  if (host.empty()) return false;
  *origin = name + "://" + host;
  *path = slash == std::string::npos ? "/" : url.substr(slash);
  return true;
}

EventUploader::EventUploader(EventJournal& journal, Options options)
    : _journal(journal), _options(std::move(options)) {
  if (!SplitUrl(_options.url, &_origin, &_path)) {
    Log::Error("events: collector URL \"" + _options.url +
               "\" is not an http:// or https:// URL; events stay in the data directory");
    return;
  }
  _journal.SetUploading(true);
  _worker = std::thread([this] { Run(); });
}

EventUploader::~EventUploader() {
  {
    // Setting the flag under the mutex keeps the worker from missing the notify between testing
    // its condition and falling asleep.
    std::lock_guard lock(_mutex);
    _stop = true;
  }
  _changed.notify_all();
  if (_worker.joinable()) _worker.join();
}

void EventUploader::Wake() {
  {
    std::lock_guard lock(_mutex);
    _woken = true;
  }
  _changed.notify_all();
}

bool EventUploader::Stopping() {
  std::lock_guard lock(_mutex);
  return _stop;
}

void EventUploader::Run() {
  double delay = _options.firstRetrySeconds;
  bool failing = false;
  bool more = false;  // the last batch was full: the rest goes at once
  for (;;) {
    {
      std::unique_lock lock(_mutex);
      // _woken starts true, so the first pass sends what an earlier run left on disk without
      // waiting for a Wake.
      _changed.wait(lock, [this] { return _stop || _woken; });
      if (_stop) return;
      // Cleared before Peek, so a Wake that comes during the request causes another pass.
      _woken = false;
      // Events come in bursts (a win sends several): one request carries the burst.
      // Quitting ends the wait; the gathered lines still get one try on the way out.
      if (!failing && !more && _options.gatherSeconds > 0)
        _changed.wait_for(lock, std::chrono::duration<double>(_options.gatherSeconds), [this] { return _stop; });
    }
    EventJournal::Batch batch = _journal.Peek(_options.batchLines);
    more = false;
    if (batch.lines.empty()) continue;
    bool sent = Send(batch.lines);
    if (Stopping()) {
      std::string error;
      // A batch that got through while quitting must still be acknowledged, or the next launch
      // would send it again.
      if (sent && !_journal.Acknowledge(batch.end, &error)) Log::Warning("events: " + error);
      return;
    }
    if (sent) {
      std::string error;
      if (!_journal.Acknowledge(batch.end, &error)) Log::Warning("events: " + error);
      if (failing) Log::Info("events: the collector takes events again");
      failing = false;
      delay = _options.firstRetrySeconds;
      // With batchLines at 50, a batch of 50 goes straight on to the next, while one of 49 returns
      // to waiting for a Wake.
      more = batch.lines.size() >= _options.batchLines;
      if (more) Wake();
      continue;
    }
    if (!failing) Log::Warning("events: the collector did not take a batch; trying again later");
    failing = true;
    std::unique_lock lock(_mutex);
    // The condition tests only _stop, so new lines do not cut the back-off short.
    _changed.wait_for(lock, std::chrono::duration<double>(delay), [this] { return _stop; });
    if (_stop) return;
    _woken = true;
    // With the default options the waits are 1, 2, 4, 8, 16, 32, 64 and then 120 seconds.
    delay = std::min(delay * 2, _options.maxRetrySeconds);
  }
}

bool EventUploader::Send(const std::vector<std::string>& lines) {
  std::string body;
  for (const auto& line : lines) body += line + '\n';
  httplib::Client client(_origin);
  auto seconds = static_cast<time_t>(_options.timeoutSeconds);
  // A timeout of 2.5 becomes 2 seconds and 500000 microseconds.
  auto micros = static_cast<time_t>((_options.timeoutSeconds - static_cast<double>(seconds)) * 1e6);
  client.set_connection_timeout(seconds, micros);
  client.set_read_timeout(seconds, micros);
  client.set_write_timeout(seconds, micros);
  httplib::Headers headers;
  for (const auto& [name, value] : _options.headers) headers.emplace(name, value);
  auto result = client.Post(_path, headers, body, "application/x-ndjson");
  return result && result->status >= 200 && result->status < 300;
}

}  // namespace rb
