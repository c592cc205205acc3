/*
 * Checks content on disk before it is played: whether the folder can be checked at all, and
 * whether each level map has a MapManager at its root. ValidateLevelMaps lists the files with
 * JsonResourcesIn, loads each as a template and collects one error per map that fails.
 * HasMapManager and JsonResourcesIn also serve the gallery check.
 */
#include "app/level_map_validation.h"

#include <nlohmann/json.hpp>

#include "platform/scene/resources.h"

namespace rb {

namespace fs = std::filesystem;

std::string ContentFolderProblem(const fs::path& root) {
  std::error_code ec;
  if (!fs::exists(root, ec)) return "the content folder " + root.string() + " does not exist";
  if (!fs::is_directory(root, ec)) return root.string() + " is not a folder; --content names a content folder";
  // The first .json file at any depth settles it. A folder that cannot be opened gives an empty
  // walk and so ends in the last message.
  for (auto& entry : fs::recursive_directory_iterator(root, ec))
    if (entry.is_regular_file() && entry.path().extension() == ".json") return "";
  return "the content folder " + root.string() + " holds no .json file: nothing to check";
}

bool HasMapManager(const nlohmann::json& tree) {
  auto components = tree.find("components");
  if (components == tree.end() || !components->is_array()) return false;
  // The default null makes a missing type fail the string test, so the indexing after it is
  // reached only when the key exists; on a const object, indexing a missing key is undefined.
  for (const auto& c : *components)
    if (c.is_object() && c.value("type", nlohmann::json()).is_string() && c["type"] == "MapManager") return true;
  return false;
}

namespace {

// A gallery may be a whole scene of its own (opened with --scene): it brings its camera.
bool IsWholeScene(const nlohmann::json& tree) {
  // Only direct children are looked at: a camera on the root or deeper down does not make the tree
  // a whole scene.
  auto children = tree.find("children");
  if (children == tree.end() || !children->is_array()) return false;
  for (const auto& child : *children) {
    auto components = child.find("components");
    if (!child.is_object() || components == child.end() || !components->is_array()) continue;
    for (const auto& c : *components)
      if (c.is_object() && c.value("type", nlohmann::json()).is_string() && c["type"] == "Camera") return true;
  }
  return false;
}

}  // namespace

// Subfolders are not entered, and the order is whatever the file system gives. A file
// "MyMaps/A.json" becomes "MyMaps/A", the form Resources takes.
std::vector<std::string> JsonResourcesIn(const fs::path& root, const std::string& folder) {
  std::vector<std::string> out;
  std::error_code ec;
  const fs::path dir = root / folder;
  if (!fs::is_directory(dir, ec)) return out;
  for (auto& entry : fs::directory_iterator(dir, ec))
    if (entry.is_regular_file() && entry.path().extension() == ".json")
      out.push_back(folder + "/" + entry.path().stem().string());
  return out;
}

std::vector<JsonError> ValidateLevelMaps(Resources& resources, const fs::path& root) {
  std::vector<JsonError> out;
  // Galleries are played like levels, outside the worlds; one that brings its own camera is a scene.
  for (const char* folder : {"MyMaps", "Galleries"}) {
    for (const std::string& resourcePath : JsonResourcesIn(root, folder)) {
      std::vector<JsonError> errors;
      auto tree = resources.Template(resourcePath, errors);
      // A map that does not even load is reported by the general check already.
      if (!tree || !errors.empty()) continue;
      // The exemption is for galleries alone; a map in MyMaps with its own camera still needs the
      // MapManager.
      if (std::string(folder) == "Galleries" && tree->is_object() && IsWholeScene(*tree)) continue;
      if (!tree->is_object() || !HasMapManager(*tree))
        out.push_back({resources.FileLabel(resourcePath), "components",
                       "a level map needs a MapManager component at its root; add {\"type\": \"MapManager\", ...}"});
    }
  }
  return out;
}

}  // namespace rb
