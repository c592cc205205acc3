#pragma once

#include <nlohmann/json_fwd.hpp>
#include <set>
#include <string>

namespace rb {

class Resources;

// Folders of the game's own templates a player's map may place.
inline constexpr const char* kPlaceableTemplateFolders[] = {"Elements/", "Maps/", "Props/"};

// The component types the shipped level maps write themselves (terrain, markers, the map
// root): all a player's map may write. Placed templates bring their own.
std::set<std::string> UserMapComponentTypes(Resources& resources);

// Checks a player's map template before it is played: an object tree of at most
// LevelFileLimits::kMaxObjects objects nested at most kMaxDepth deep, a MapManager at its
// root, templates only from kPlaceableTemplateFolders and present in the content, only the
// component types of UserMapComponentTypes, no "$" keys, and then every field read as the
// game loads it. False with one message naming `label` and the JSON path.
bool CheckUserMap(const nlohmann::json& map, const std::string& label, Resources& resources, std::string& error);

}  // namespace rb
