/*
 * Turns a level number into its map path, 12 giving "MyMaps/map_12", and looks that path up in the
 * game's assets.
 */
#include "menus/level_map_check.h"

#include "flow/game_data.h"
#include "platform/scene/resources.h"
#include "progress/game_storage.h"

namespace rb {

std::string LevelMapPath(int level) { return "MyMaps/map_" + std::to_string(level); }

bool HasLevelMap(int level) {
  Resources* resources = GameStorage::Assets();
  return !resources || resources->Exists(LevelMapPath(level));
}

}  // namespace rb
