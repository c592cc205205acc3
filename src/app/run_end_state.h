#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "core/vec.h"

namespace rb {

class Engine;

// Where a level run stands: what a bug report notes when it is written and what
// --reproduce prints once the run is played again, so the two can be compared exactly.
struct RunEndState {
  int level = 0;                // as the menus number it; 0 for a map outside the worlds
  long frame = 0;               // frames since the level's start (its start frame is 0)
  std::optional<Vec2> ball;     // world units; none without a ball
  int stars = 0;
  int coins = 0;                // collected in the level
  std::optional<int> health;
  std::string result;           // "won", "lost" or "playing"

  // The state of the running game; `level` and `frame` come from the run's recorder, and
  // `result` from what the run has shown (screens change in an order of their own).
  static RunEndState Of(Engine& engine, int level, long frame, std::string result);
  nlohmann::json ToJson() const;
  // False (and `error` says which field) when the JSON is not one.
  static std::optional<RunEndState> FromJson(const nlohmann::json& json, std::string& error);
  // "level 3, frame 412, ball (12.3456, 0.6170), 2 stars, 14 coins, health 3, playing"
  std::string Describe() const;
  bool operator==(const RunEndState&) const = default;
};

}  // namespace rb
