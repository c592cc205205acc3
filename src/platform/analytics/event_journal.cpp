/*
 * Stores lines in numbered segment files and remembers in a cursor file how far they have been
 * acknowledged. Open must succeed first; Append then writes to the newest segment, Peek reads from
 * the cursor without moving it, and Acknowledge moves it to the end of a batch. Lines that were
 * peeked but not acknowledged are therefore returned again. One mutex guards the cursor, the write
 * segment and the flags, so writing and sending can run on different threads.
 */
#include "platform/analytics/event_journal.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "platform/base/data_directory.h"
#include "platform/base/log.h"

namespace fs = std::filesystem;

namespace rb {

EventJournal::EventJournal(Options options) : _options(std::move(options)) {}

fs::path EventJournal::SegmentPath(int segment) const {
  char number[16];
  std::snprintf(number, sizeof number, "%06d", segment);
  return _options.directory / (_options.stem + "-" + number + ".jsonl");
}

std::vector<int> EventJournal::Segments() const {
  std::vector<int> segments;
  std::error_code ec;
  const std::string prefix = _options.stem + "-";
  for (const auto& entry : fs::directory_iterator(_options.directory, ec)) {
    std::string name = entry.path().filename().string();
    if (name.rfind(prefix, 0) != 0 || entry.path().extension() != ".jsonl") continue;
    // Cuts off the prefix and the 6 characters of ".jsonl": with stem "analytics",
    // "analytics-000012.jsonl" has 22 characters, so 22 - 10 - 6 = 6 digits remain, "000012",
    // which gives 12. At most 9 digits are accepted so that std::stoi stays within int.
    std::string digits = name.substr(prefix.size(), name.size() - prefix.size() - 6);
    if (digits.empty() || digits.size() > 9 ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
      continue;
    segments.push_back(std::stoi(digits));
  }
  // Directory order is unspecified, and callers rely on front() being the oldest segment and
  // back() the newest.
  std::sort(segments.begin(), segments.end());
  return segments;
}

bool EventJournal::Open(std::string* error) {
  std::lock_guard lock(_mutex);
  if (!EnsureDirectory(_options.directory, error)) return false;
  auto segments = Segments();
  _writeSegment = segments.empty() ? 1 : segments.back();
  _cursor = {segments.empty() ? 1 : segments.front(), 0};
  fs::path cursorFile = _options.directory / (_options.stem + ".cursor");
  if (std::ifstream in(cursorFile); in) {
    Position read;
    if (in >> read.segment >> read.offset && read.segment >= 1) {
      _cursor = read;
    } else {
      // Sending some lines again beats dropping lines nobody acknowledged.
      Log::Error(cursorFile.string() + ": unreadable upload cursor; unsent events are sent again from the oldest");
    }
  }
  // Segments removed or cut by hand: write after the cursor, never behind it.
  _writeSegment = std::max(_writeSegment, _cursor.segment);
  std::error_code ec;
  auto size = fs::file_size(SegmentPath(_cursor.segment), ec);
  if (!ec && _cursor.offset > size) {
    Log::Error(cursorFile.string() + ": the upload cursor points past the end of its file; its lines are sent again");
    _cursor.offset = 0;
  } else if (ec && _cursor.segment == _writeSegment) {
    // The cursor's file is gone and will be started again from empty by Append, so an old offset
    // would skip its first lines. A missing segment before the write segment needs no reset, as
    // Peek steps over it.
    _cursor.offset = 0;
  }
  _open = true;
  return true;
}

bool EventJournal::Append(const std::string& line, std::string* error) {
  std::lock_guard lock(_mutex);
  if (!_open) {
    if (error) *error = "the event log in " + _options.directory.string() + " is not open";
    return false;
  }
  std::error_code ec;
  fs::path path = SegmentPath(_writeSegment);
  auto size = fs::file_size(path, ec);
  // The size is tested before writing, so a line is never split between segments and a file may
  // pass the limit by its last line. With a limit of 524288, a file of 524287 bytes still takes a
  // whole line, and the line after that opens the next segment.
  if (!ec && size >= _options.segmentBytes) {
    ++_writeSegment;
    path = SegmentPath(_writeSegment);
    PruneUnlocked();
  }
  std::ofstream out(path, std::ios::app | std::ios::binary);
  out << line << '\n';
  // Closing flushes the buffer, so a failed write shows in the stream state tested next.
  out.close();
  if (!out) {
    if (error) *error = "cannot write " + path.string();
    return false;
  }
  return true;
}

EventJournal::Batch EventJournal::Peek(std::size_t maxLines) {
  std::lock_guard lock(_mutex);
  Batch batch;
  // An empty batch ends at the cursor, so acknowledging it moves nothing.
  batch.end = _cursor;
  if (!_open) return batch;
  Position at = _cursor;
  while (batch.lines.size() < maxLines) {
    if (std::ifstream in(SegmentPath(at.segment), std::ios::binary); in) {
      in.seekg(static_cast<std::streamoff>(at.offset));
      std::string line;
      // Only whole lines: a line and its newline are written in one go, so a line
      // without one is still being written (or was cut by a crash).
      while (batch.lines.size() < maxLines && std::getline(in, line) && !in.eof()) {
        // The 1 is the newline that getline removed: from offset 0, lines of 40 and 25 characters
        // move it to 41 and then 67. Binary mode keeps these counts equal to the bytes in the
        // file.
        at.offset += line.size() + 1;
        batch.lines.push_back(std::move(line));
      }
    }
    // Older segments get no more lines, so reading goes on at the start of the next one, and a
    // batch can span several files. The write segment may still grow, so the position stays inside
    // it.
    if (batch.lines.size() >= maxLines || at.segment >= _writeSegment) break;
    at = {at.segment + 1, 0};
  }
  batch.end = at;
  return batch;
}

bool EventJournal::WriteCursorUnlocked(const Position& position, std::string* error) {
  fs::path file = _options.directory / (_options.stem + ".cursor");
  fs::path temp = file;
  temp += ".tmp";
  {
    std::ofstream out(temp, std::ios::trunc);
    out << position.segment << ' ' << position.offset << '\n';
    out.close();
    if (!out) {
      if (error) *error = "cannot write " + temp.string();
      return false;
    }
  }
  // The rename replaces the cursor whole, so a crash leaves the old or the new one.
  std::error_code ec;
  fs::rename(temp, file, ec);
  if (ec) {
    if (error) *error = "cannot replace " + file.string() + ": " + ec.message();
    return false;
  }
  return true;
}

bool EventJournal::Acknowledge(const Position& end, std::string* error) {
  std::lock_guard lock(_mutex);
  // The file is written before the cursor in memory moves and before anything is pruned. If
  // writing fails, the same lines are peeked again and their segments are still there.
  if (!WriteCursorUnlocked(end, error)) return false;
  _cursor = end;
  PruneUnlocked();
  return true;
}

void EventJournal::SetUploading(bool uploading) {
  std::lock_guard lock(_mutex);
  _uploading = uploading;
}

EventJournal::Position EventJournal::cursor() const {
  std::lock_guard lock(_mutex);
  return _cursor;
}

// The caller must hold _mutex. Segments wholly before the cursor go first; the limit on kept
// segments applies only when nothing is being uploaded.
void EventJournal::PruneUnlocked() {
  std::error_code ec;
  auto segments = Segments();
  for (int segment : segments) {
    if (segment >= _cursor.segment || segment == _writeSegment) break;
    fs::remove(SegmentPath(segment), ec);
  }
  // While uploading, unacknowledged segments stay however many pile up, since removing one would
  // lose unsent lines.
  if (_uploading) return;
  segments = Segments();
  int extra = static_cast<int>(segments.size()) - _options.keptSegmentsWithoutUpload;
  for (int i = 0; i < extra && segments[i] != _writeSegment; ++i) {
    fs::remove(SegmentPath(segments[i]), ec);
    // The cursor must not stay in a removed segment. If the limit were 4 with segments 1 to 6
    // present and the cursor in 1, extra is 2, segments 1 and 2 go, and the cursor ends at the
    // start of 3.
    if (_cursor.segment <= segments[i]) _cursor = {segments[i] + 1, 0};
  }
}

}  // namespace rb
