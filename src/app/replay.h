#pragma once

#include <cstdint>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

namespace rb {

// The state of the named controls frame by frame, stored as changes, and optionally
// hashes of the simulation state every few fixed steps:
// {"version": 1, "level": "MyMaps/map_1", "content": "16 hex digits", "changes": [[frame, "jump", true], ...],
//  "hashEvery": 5, "hashes": [[frame, step, {"body:Map/Ball": "0a1b2c3d", ...}], ...]}.
// A checkpoint lists only the parts that changed since the one before (null: gone).
// A window run also keeps each frame's time step, as "frameTimes": [[from frame, seconds], ...]
// (a step holds until the next entry), so its playback runs the same fixed steps.
class Replay {
 public:
  static constexpr int kVersion = 1;  // the format written; a file of another version is refused

  struct Change {
    long frame;
    std::string control;
    bool held;
  };
  struct Checkpoint {
    long frame;  // taken at the end of this frame
    long step;   // fixed steps run from the start of the recording
    std::map<std::string, std::optional<std::uint32_t>> changed;
  };

  void Record(long frame, const std::string& control, bool held);
  // The changes that take effect at the start of a frame.
  std::vector<Change> ChangesAt(long frame) const;
  long LastFrame() const { return _changes.empty() ? 0 : _changes.back().frame; }
  const std::vector<Change>& changes() const { return _changes; }
  // Lets a test or a tool alter a recorded change.
  std::vector<Change>& mutableChanges() { return _changes; }

  // Seconds the frame ran; none when the recording has no frame times (frames of 1/60 s).
  std::optional<double> FrameTimeAt(long frame) const;
  // Frames are recorded in order, from 0.
  void RecordFrameTime(long frame, double seconds);
  bool hasFrameTimes() const { return !_frameTimes.empty(); }

  // Fixed steps between checkpoints; 0 when the recording has none.
  int hashEvery() const { return _hashEvery; }
  void SetHashEvery(int steps) { _hashEvery = steps; }
  const std::vector<Checkpoint>& checkpoints() const { return _checkpoints; }
  void AddCheckpoint(Checkpoint checkpoint) { _checkpoints.push_back(std::move(checkpoint)); }

  // The map template it was recorded on and a hash of that file; empty when not known.
  const std::string& level() const { return _level; }
  const std::string& contentHash() const { return _contentHash; }
  void SetLevel(std::string level, std::string contentHash) {
    _level = std::move(level);
    _contentHash = std::move(contentHash);
  }

  bool Load(const std::string& file, std::string& error);
  // The same from a parsed document (a run carried inside a level file); `label` names it in errors.
  bool FromJson(const nlohmann::json& json, const std::string& label, std::string& error);
  // The document Save writes, as a value.
  nlohmann::json ToJson() const;
  // One change and one checkpoint a line, so a diff shows which jump moved.
  bool Save(const std::string& file, std::string& error) const;

 private:
  bool LoadCheckpoints(const std::string& file, const nlohmann::json& json, std::string& error);
  bool LoadFrameTimes(const std::string& file, const nlohmann::json& json, std::string& error);

  std::string _level;
  std::string _contentHash;
  std::vector<Change> _changes;  // sorted by frame, then in the order they happened
  std::vector<std::pair<long, double>> _frameTimes;  // by frame; each holds until the next
  int _hashEvery = 0;
  std::vector<Checkpoint> _checkpoints;  // by frame
};

}  // namespace rb
