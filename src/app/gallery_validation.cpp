#include "app/gallery_validation.h"

#include <nlohmann/json.hpp>

#include "app/level_map_validation.h"
#include "platform/scene/resources.h"

namespace rb {

namespace fs = std::filesystem;

namespace {

constexpr const char* kGoals[] = {"Elements/WinPoint", "Elements/WinDoor"};

// Whether the tree, as written, places a child built from `templatePath`.
bool Places(const nlohmann::json& tree, std::string_view templatePath) {
  if (!tree.is_object()) return false;
  if (auto t = tree.find("template"); t != tree.end() && t->is_string() && *t == templatePath) return true;
  auto children = tree.find("children");
  if (children == tree.end() || !children->is_array()) return false;
  for (const auto& child : *children)
    if (Places(child, templatePath)) return true;
  return false;
}

}  // namespace

std::vector<JsonError> ValidateGalleries(Resources& resources, const fs::path& root) {
  std::vector<JsonError> out;
  for (const std::string& resourcePath : JsonResourcesIn(root, "Galleries")) {
    JsonError error;
    auto tree = resources.Json(resourcePath, &error);
    // A gallery that does not even parse is reported by the general check already.
    if (!tree) continue;
    // A gallery map is played in the main scene, which brings the ball.
    if (!HasMapManager(*tree) && !Places(*tree, "Ball"))
      out.push_back({resources.FileLabel(resourcePath), "children",
                     "a gallery needs the ball; add {\"template\": \"Ball\", \"name\": \"Ball\", \"position\": [...]}"});
    bool hasGoal = false;
    for (const char* goal : kGoals) hasGoal = hasGoal || Places(*tree, goal);
    if (!hasGoal)
      out.push_back({resources.FileLabel(resourcePath), "children",
                     "a gallery needs a goal to play to; place an Elements/WinPoint or Elements/WinDoor"});
  }
  return out;
}

}  // namespace rb
