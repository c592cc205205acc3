#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/base/json_io.h"

namespace rb {

class Resources;

// Why a folder named as the content to check cannot be: missing, not a folder, or
// holding no .json file at all. Empty when it can be checked.
std::string ContentFolderProblem(const std::filesystem::path& root);

// Whether a map template holds the MapManager at its root.
bool HasMapManager(const nlohmann::json& tree);

// The resource paths ("folder/name") of the .json files right inside root/folder, if any.
std::vector<std::string> JsonResourcesIn(const std::filesystem::path& root, const std::string& folder);

// Every level map the content ships ("MyMaps/..." and the galleries "Galleries/..."
// under root) must build a
// MapManager at its root; one per map that does not.
std::vector<JsonError> ValidateLevelMaps(Resources& resources, const std::filesystem::path& root);

}  // namespace rb
