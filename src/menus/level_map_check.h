#pragma once

#include <string>

namespace rb {

// The resource path of a level's map template: "MyMaps/map_" + level number.
std::string LevelMapPath(int level);

// Whether the level's map template is in the content. A world's record may list levels
// before their maps ship: menus show those as locked (coming soon) and never start them.
// True when no resources are bound to ask.
bool HasLevelMap(int level);

}  // namespace rb
