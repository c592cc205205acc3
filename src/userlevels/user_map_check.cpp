/*
 * Decides whether a player's map may be loaded. CheckUserMap gathers the component types the
 * shipped maps use, walks the map's tree against the limits and allowed names, looks for a
 * MapManager on the root, and then has Resources validate the map as a template. A stage runs only
 * when those before it passed, and the first failure sets the error text.
 */
#include "userlevels/user_map_check.h"

#include <nlohmann/json.hpp>
#include <vector>

#include "platform/base/json_io.h"
#include "platform/scene/resources.h"
#include "userlevels/level_file.h"

namespace rb {

namespace {

constexpr const char* kShippedMapFolders[] = {"MyMaps", "Galleries"};
// Where a map under check is served while it is read.
constexpr const char* kCheckPath = "UserLevels/$check";

// Gathers what a map writes itself: it descends through children but does not open the templates
// they name. Parts of an unexpected shape are passed over, as this only collects names and reports
// nothing.
void CollectTypes(const nlohmann::json& node, std::set<std::string>& types) {
  if (!node.is_object()) return;
  if (auto c = node.find("components"); c != node.end() && c->is_array())
    for (const auto& component : *c)
      if (component.is_object() && component.contains("type") && component["type"].is_string())
        types.insert(component["type"].get<std::string>());
  if (auto children = node.find("children"); children != node.end() && children->is_array())
    for (const auto& child : *children) CollectTypes(child, types);
}

bool IsPlaceableTemplate(const std::string& path) {
  // Resource paths are plain relative names: nothing that could climb or name a drive.
  if (path.find("..") != std::string::npos || path.find('\\') != std::string::npos ||
      path.find(':') != std::string::npos || path.find("//") != std::string::npos)
    return false;
  // The folder names end in a slash, so "MapsOld/a" does not match "Maps/"; the size test turns
  // away a bare "Maps/" that names no template.
  for (const char* folder : kPlaceableTemplateFolders)
    if (path.rfind(folder, 0) == 0 && path.size() > std::string(folder).size()) return true;
  return false;
}

// State of one walk over a map: objects counts across the whole tree, not per branch, and error
// keeps the first failure, because a false result ends the recursion at each level above it.
struct Walk {
  Resources& resources;
  const std::set<std::string>& types;
  std::size_t objects = 0;
  std::string error;

  // Returns false so that a check can record its message and leave in one statement.
  bool Fail(const std::string& where, const std::string& what) {
    error = (where.empty() ? std::string() : where + ": ") + what;
    return false;
  }

  bool Node(const nlohmann::json& node, const std::string& where, std::size_t depth) {
    if (!node.is_object()) return Fail(where, "expected an object, got " + JsonTypeName(node));
    // Count and depth are tested before the children are visited, which bounds the recursion. The
    // root has depth 0, so an object exactly kMaxDepth steps below it still passes.
    if (++objects > LevelFileLimits::kMaxObjects)
      return Fail(where, "more than " + std::to_string(LevelFileLimits::kMaxObjects) + " objects in the map");
    if (depth > LevelFileLimits::kMaxDepth)
      return Fail(where, "objects nested deeper than " + std::to_string(LevelFileLimits::kMaxDepth) + " levels");
    for (auto it = node.begin(); it != node.end(); ++it)
      if (!it.key().empty() && it.key().front() == '$') return Fail(where, "unknown key \"" + it.key() + "\"");
    if (auto t = node.find("template"); t != node.end()) {
      if (!t->is_string()) return Fail(where + ".template", "expected a template path, got " + JsonTypeName(*t));
      const std::string path = t->get<std::string>();
      // The name is judged before Exists is asked, so a path outside the placeable folders is
      // never looked up.
      if (!IsPlaceableTemplate(path))
        return Fail(where + ".template", "\"" + path + "\" is not one of the game's placeable templates (Elements/..., Maps/...)");
      if (!resources.Exists(path)) return Fail(where + ".template", "the game has no template \"" + path + "\"");
    }
    if (auto c = node.find("components"); c != node.end()) {
      if (!c->is_array()) return Fail(where + ".components", "expected a list of components");
      for (std::size_t i = 0; i < c->size(); ++i) {
        const auto& component = (*c)[i];
        std::string at = where + ".components[" + std::to_string(i) + "]";
        if (!component.is_object() || !component.contains("type") || !component["type"].is_string())
          return Fail(at, "expected {\"type\": \"...\", fields}");
        const std::string type = component["type"].get<std::string>();
        if (!types.count(type)) return Fail(at + ".type", "a level map cannot hold a \"" + type + "\" of its own");
      }
    }
    if (auto children = node.find("children"); children != node.end()) {
      if (!children->is_array()) return Fail(where + ".children", "expected a list of objects");
      for (std::size_t i = 0; i < children->size(); ++i)
        if (!Node((*children)[i], where + ".children[" + std::to_string(i) + "]", depth + 1)) return false;
    }
    return true;
  }
};

// Looks at the root's own components alone; a MapManager on a child, or one brought by a placed
// template, does not count.
bool HasMapManagerAtRoot(const nlohmann::json& map) {
  auto c = map.find("components");
  if (c == map.end() || !c->is_array()) return false;
  for (const auto& component : *c)
    if (component.is_object() && component.value("type", nlohmann::json()) == "MapManager") return true;
  return false;
}

}  // namespace

std::set<std::string> UserMapComponentTypes(Resources& resources) {
  std::set<std::string> types;
  for (const char* folder : kShippedMapFolders)
    for (const std::string& path : resources.List(folder))
      if (auto json = resources.Json(path)) CollectTypes(*json, types);
  return types;
}

bool CheckUserMap(const nlohmann::json& map, const std::string& label, Resources& resources, std::string& error) {
  // Walk holds a reference to this set, so it must outlive the walk.
  const auto types = UserMapComponentTypes(resources);
  Walk walk{resources, types, 0, ""};
  if (!walk.Node(map, "map", 0)) {
    error = label + ": " + walk.error;
    return false;
  }
  if (!HasMapManagerAtRoot(map)) {
    error = label + ": map.components: a level map needs a MapManager on its root";
    return false;
  }
  // The map is served just for the validation and withdrawn before the errors are looked at, so
  // neither outcome leaves it behind under the check path.
  resources.ServeDocument(kCheckPath, map, label);
  auto errors = resources.ValidateTemplate(kCheckPath);
  resources.StopServing(kCheckPath);
  // Errors in the map itself point into the file, where the map sits under "map".
  for (auto& e : errors)
    if (e.file == label) e.path = e.path.empty() ? "map" : "map." + e.path;
  if (!errors.empty()) {
    // Three distinct errors give the first one's text followed by " (and 2 more)".
    auto distinct = DistinctErrors(errors);
    error = distinct.front().ToString();
    if (distinct.size() > 1) error += " (and " + std::to_string(distinct.size() - 1) + " more)";
    return false;
  }
  return true;
}

}  // namespace rb
