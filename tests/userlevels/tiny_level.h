#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/scene/scene.h"
#include "support/headless_game.h"
#include "userlevels/level_file.h"
#include "userlevels/user_level_player.h"

namespace rb {

// A short flat level won by rolling right: the start, a coin, a star and the goal.
inline LevelFile TinyLevel(const std::string& id = "tiny") {
  LevelFile level;
  level.id = id;
  level.name = "Tiny";
  level.map = nlohmann::json::parse(R"({
    "name": "Tiny",
    "components": [{"type": "MapManager", "_anchorBottomLeft": [-6, -4], "_anchorTopRight": [24, 10]}],
    "children": [
      {"name": "Ground", "components": [{"type": "PolygonCollider2D",
        "points": [[-6, 0], [24, 0], [24, -5], [-6, -5]], "friction": 0.6}]},
      {"template": "Maps/CheckPoint", "name": "CheckPointStart", "position": [1, 0, 0],
       "components": [{"type": "CheckPoint", "_startPoint": true}], "children": [{"name": "StartMap", "active": true}]},
      {"template": "Elements/Coin", "name": "Coin1", "position": [5, 0.6, 0]},
      {"template": "Elements/Star", "name": "Star1", "position": [8, 0.6, 0]},
      {"template": "Elements/WinPoint", "name": "Goal", "position": [14, 1.8, 0]},
      {"name": "EndMap", "position": [18, 0.8, 0]}
    ]})");
  return level;
}

// Plays the level in `game` (its main scene loaded) holding right until the run wins; the
// winning run, or none when it does not win within half a minute.
inline std::optional<LevelProof> WinByRollingRight(HeadlessGame& game, const LevelFile& level) {
  auto* player = game.scene().Service<IUserLevelPlayer>();
  std::string error;
  if (!player || !player->Play(level, error)) {
    ADD_FAILURE() << "cannot play " << level.id << ": " << error;
    return std::nullopt;
  }
  game.Step(2);
  game.Hold("right");
  for (int frame = 0; frame < 60 * 30 && !player->WinningRun(); ++frame) game.Step();
  game.Release("right");
  return player->WinningRun();
}

}  // namespace rb
