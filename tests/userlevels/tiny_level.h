#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "userlevels/level_file.h"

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

}  // namespace rb
