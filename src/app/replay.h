#pragma once

#include <map>
#include <string>
#include <vector>

namespace rb {

// The state of the named controls frame by frame, stored as changes:
// {"version": 1, "changes": [[frame, "jump", true], ...]}.
class Replay {
 public:
  static constexpr int kVersion = 1;  // the format written; a file of another version is refused

  struct Change {
    long frame;
    std::string control;
    bool held;
  };

  void Record(long frame, const std::string& control, bool held);
  // The changes that take effect at the start of a frame.
  std::vector<Change> ChangesAt(long frame) const;
  long LastFrame() const { return _changes.empty() ? 0 : _changes.back().frame; }
  const std::vector<Change>& changes() const { return _changes; }

  bool Load(const std::string& file, std::string& error);
  bool Save(const std::string& file, std::string& error) const;

 private:
  std::vector<Change> _changes;  // sorted by frame, then in the order they happened
};

}  // namespace rb
