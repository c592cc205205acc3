#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

namespace rb {

// Event lines kept on disk until a collector acknowledges them. Lines go to numbered
// segment files ("<stem>-000001.jsonl", ...); a segment that reaches the size limit is
// closed and the next one opened. "<stem>.cursor" holds how far the collector has
// acknowledged, so a restart sends on from there and never resends an acknowledged
// line. Safe to use from the main thread and one upload worker at once.
class EventJournal {
 public:
  struct Options {
    std::filesystem::path directory;
    std::string stem;
    std::uintmax_t segmentBytes = 512 * 1024;
    // With no collector nothing is ever acknowledged: the oldest segments beyond this
    // many are dropped so the log cannot fill the disk.
    int keptSegmentsWithoutUpload = 4;
  };

  // Where the next unacknowledged line starts.
  struct Position {
    int segment = 1;
    std::uintmax_t offset = 0;
    bool operator==(const Position&) const = default;
  };

  struct Batch {
    std::vector<std::string> lines;  // without their newlines
    Position end;                    // acknowledge this once the collector has them
  };

  explicit EventJournal(Options options);

  // Creates the directory and reads the cursor. False with a reason when the
  // directory cannot be used; Append then fails too.
  bool Open(std::string* error);
  bool Append(const std::string& line, std::string* error);
  // Up to maxLines unacknowledged lines from the cursor on, oldest first.
  Batch Peek(std::size_t maxLines);
  // Moves the cursor past a batch and drops the segments it has passed.
  bool Acknowledge(const Position& end, std::string* error);
  // Whether a collector takes the lines (then nothing unacknowledged is ever dropped).
  void SetUploading(bool uploading);

  Position cursor() const;
  std::filesystem::path SegmentPath(int segment) const;

 private:
  std::vector<int> Segments() const;
  void PruneUnlocked();
  bool WriteCursorUnlocked(const Position& position, std::string* error);

  Options _options;
  mutable std::mutex _mutex;
  bool _open = false;
  bool _uploading = false;
  int _writeSegment = 1;
  Position _cursor;
};

}  // namespace rb
