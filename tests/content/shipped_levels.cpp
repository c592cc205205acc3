/*
 * Finds the shipped levels by walking the world records and keeping the ids that have a map.
 */
#include "content/shipped_levels.h"

#include <string>

#include "app/content_roots.h"
#include "platform/scene/resources.h"
#include "progress/world.h"

namespace rb {

std::vector<int> ShippedLevels() {
  Resources resources(ContentRoots(""));
  std::vector<int> levels;
  // Chapters are probed upwards from 1, so a gap in the numbers ends the walk, while a record that
  // fails to load is only skipped.
  for (int chapter = 1;; ++chapter) {
    std::string path = "Data/Chapter/Chapter " + std::to_string(chapter);
    if (!resources.Exists(path)) break;
    auto world = resources.Record<World>(path);
    if (!world) continue;
    for (const auto& map : world->maps)
      if (resources.Exists("MyMaps/map_" + std::to_string(map.id))) levels.push_back(map.id);
  }
  return levels;
}

std::filesystem::path SolutionsDir() { return std::filesystem::path(RB_CONTENT_DIR) / "Solutions"; }

}  // namespace rb
