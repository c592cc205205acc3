#pragma once

#include <filesystem>
#include <vector>

namespace rb {

// Level numbers of every map template the game ships: each level of each world
// record whose "MyMaps/map_<id>" exists in the content folder.
std::vector<int> ShippedLevels();

// Where the recorded solutions live: content/Solutions/map_<N>.json.
std::filesystem::path SolutionsDir();

}  // namespace rb
