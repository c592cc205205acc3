#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/analytics/event_journal.h"

namespace rb {

// Sends a journal's lines to a collector on a worker thread: each batch is one HTTP POST
// of newline-separated JSON lines; a 2xx answer acknowledges it. A failed batch is tried
// again after a back-off that doubles up to a ceiling, so the game never waits on the
// network and a line leaves the journal only once the collector has it.
class EventUploader {
 public:
  struct Options {
    std::string url;  // "http://host:port/path" or https
    std::vector<std::pair<std::string, std::string>> headers;
    std::size_t batchLines = 50;
    // After a first new line, how long to gather more into the same request.
    double gatherSeconds = 2;
    double firstRetrySeconds = 1;
    double maxRetrySeconds = 120;
    double timeoutSeconds = 5;
  };

  // Splits a collector URL into "scheme://host[:port]" and the path; false for anything
  // but an http or https URL with a host.
  static bool SplitUrl(const std::string& url, std::string* origin, std::string* path);

  // The journal must outlive the uploader. Starts the worker at once.
  EventUploader(EventJournal& journal, Options options);
  // Stops the worker and joins it; lines gathered for a request get that one request
  // (it ends within its timeout), the rest wait on disk for the next launch.
  ~EventUploader();
  EventUploader(const EventUploader&) = delete;
  EventUploader& operator=(const EventUploader&) = delete;

  // New lines are waiting; safe from any thread.
  void Wake();

 private:
  void Run();
  bool Send(const std::vector<std::string>& lines);
  bool Stopping();

  EventJournal& _journal;
  Options _options;
  std::string _origin;
  std::string _path;
  std::mutex _mutex;
  std::condition_variable _changed;
  bool _stop = false;
  bool _woken = true;
  std::thread _worker;
};

}  // namespace rb
