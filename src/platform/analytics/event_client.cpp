/*
 * Turns each event into a JSON line and hands it to memory, to the journal on disk and, through
 * the journal, to the uploader. The constructor opens the journal, Write appends to it and wakes
 * the uploader, and StartUpload creates that uploader once. If the journal cannot be opened, Write
 * still fills the in-memory report but nothing is stored or sent.
 */
#include "platform/analytics/event_client.h"

#include "platform/base/local_clock.h"
#include "platform/base/log.h"

namespace rb {

namespace {
// A run's report keeps this many lines; a runaway caller must not make it unbounded.
constexpr std::size_t kMaxKeptLines = 5000;
}  // namespace

EventClient::EventClient(Options options) : _options(std::move(options)) {
  if (_options.directory.empty()) return;
  _journal = std::make_unique<EventJournal>(
      EventJournal::Options{_options.directory, _options.stem, _options.segmentBytes});
  if (!_journal->Open(&_error)) {
    _ok = false;
    Log::Error(_options.stem + ": " + _error);
  }
  // Lines wait for the collector from the start, also before the upload begins.
  if (!_options.upload.url.empty()) _journal->SetUploading(true);
}

// The uploader was built on *_journal, so it must go while the journal still exists.
EventClient::~EventClient() { _uploader.reset(); }

void EventClient::StartUpload(const std::vector<std::pair<std::string, std::string>>& extraHeaders) {
  // A second call changes nothing, so its extraHeaders are ignored.
  if (!_journal || !_ok || _uploader || _options.upload.url.empty()) return;
  EventUploader::Options upload = _options.upload;
  upload.headers.insert(upload.headers.end(), extraHeaders.begin(), extraHeaders.end());
  _uploader = std::make_unique<EventUploader>(*_journal, upload);
}

void EventClient::Write(const EventRecord& record) {
  nlohmann::json line = {{"name", record.name}, {"parameters", ParametersToJson(record.parameters)}};
  if (!record.token.empty()) line["token"] = record.token;
  line["time"] = FormatLocalDateTime(LocalClock::Now());
  line["launch"] = LaunchId();
  // Numbers start at 1 in each launch and are used up even when the append fails, so a lost line
  // leaves a gap.
  line["seq"] = ++_seq;
  if (_written.size() < kMaxKeptLines) _written.push_back(line);
  if (!_journal || !_ok) return;
  std::string error;
  if (!_journal->Append(line.dump(), &error)) {
    Log::Error(_options.stem + ": " + error);
    return;
  }
  if (_uploader) _uploader->Wake();
}

}  // namespace rb
