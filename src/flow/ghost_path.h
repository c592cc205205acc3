#pragma once

#include <algorithm>
#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

namespace rb {

// Where the ball was through a level run, sampled every frame by the game time since
// the level started, so a run of uneven window frames plays back as it went.
class GhostPath {
 public:
  struct Sample {
    double time;  // seconds of game time since the level start
    float x, y;   // world units
    float degrees;
  };
  // A level run is at most this long in samples (10 minutes at 60 frames a second).
  static constexpr std::size_t kMaxSamples = 36000;

  // Keeps the room already made: the next run records into it.
  void Clear() { _samples.clear(); }
  // Room for that many samples, made before the run so recording allocates nothing.
  void Reserve(std::size_t samples) { _samples.reserve(std::min(samples, kMaxSamples)); }
  // Times must not go back; samples past the limit are dropped.
  void Add(const Sample& sample);
  bool empty() const { return _samples.empty(); }
  std::size_t size() const { return _samples.size(); }
  // The pose at `time`, between the two samples around it; none before the first
  // sample or after the last (the run was over).
  std::optional<Sample> At(double time) const;

  // {"version": 1, "samples": [[time, x, y, degrees], ...]}
  nlohmann::json ToJson() const;
  // False, with the file and what is wrong in `error`, for a file that is not a path.
  bool FromJson(const nlohmann::json& json, const std::string& label, std::string& error);

 private:
  std::vector<Sample> _samples;
};

// The ghost of each level, one file a level in the data directory
// (ghosts/<map name>.json), written by a temporary file and a rename. Without a data
// directory (headless runs) the paths live only as long as the store object.
class GhostStore {
 public:
  explicit GhostStore(std::filesystem::path dataDir) : _dir(dataDir.empty() ? dataDir : dataDir / "ghosts") {}
  // The level's ghost; empty when it has none or its file cannot be read (logged).
  GhostPath Load(const std::string& mapPath);
  bool Save(const std::string& mapPath, const GhostPath& path, std::string& error);

 private:
  std::filesystem::path FileOf(const std::string& mapPath) const;
  std::filesystem::path _dir;
  std::vector<std::pair<std::string, GhostPath>> _memory;  // without a data directory
};

}  // namespace rb
