#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/analytics/event_journal.h"
#include "platform/analytics/event_record.h"
#include "platform/analytics/event_uploader.h"

namespace rb {

// What analytics and attribution share: each event becomes one JSON line in the data
// directory, stamped with the local time, the launch id and a sequence number, and goes
// to a collector when one is configured. Without a directory (tests, headless runs
// without --data-dir) lines are only kept in memory for the run's report.
class EventClient {
 public:
  struct Options {
    std::filesystem::path directory;  // empty: nothing on disk, no upload
    std::string stem;                 // file names: "<stem>-000001.jsonl", "<stem>.cursor"
    std::uintmax_t segmentBytes = 512 * 1024;
    EventUploader::Options upload;    // empty url: no upload
  };

  explicit EventClient(Options options);
  ~EventClient();

  // False with a reason when the directory cannot hold the event log.
  bool ok() const { return _ok; }
  const std::string& error() const { return _error; }

  // Starts sending to the collector (when a URL is set); lines written before wait on disk.
  // extraHeaders join the configured ones on every request.
  void StartUpload(const std::vector<std::pair<std::string, std::string>>& extraHeaders = {});
  void Write(const EventRecord& record);

  // Every line written in this launch, for the run's report.
  const std::vector<nlohmann::json>& written() const { return _written; }

 private:
  Options _options;
  std::unique_ptr<EventJournal> _journal;
  std::unique_ptr<EventUploader> _uploader;
  std::vector<nlohmann::json> _written;
  long long _seq = 0;
  bool _ok = true;
  std::string _error;
};

}  // namespace rb
