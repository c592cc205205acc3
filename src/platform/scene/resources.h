#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "core/vec.h"
#include "platform/scene/type_builder.h"

namespace rb {

class GameObject;
class Scene;
class Transform;

// Finds content by resource path: "MyMaps/map_3" is <root>/MyMaps/map_3.json.
// Roots are searched in order (the content folder, then generated files such as
// audio and the font). Templates and records are cached after their first load.
class Resources {
 public:
  explicit Resources(std::vector<std::filesystem::path> roots);

  const std::vector<std::filesystem::path>& roots() const { return _roots; }
  // The file for a resource path with one of the extensions, or none.
  std::optional<std::filesystem::path> Locate(const std::string& resourcePath,
                                              const std::vector<std::string>& extensions = {".json"}) const;
  bool Exists(const std::string& resourcePath) const;
  // Every resource path under a folder ("Data/Ball"), sorted.
  std::vector<std::string> List(const std::string& folder, const std::string& extension = ".json") const;

  // The parsed JSON of a resource; null with an error when missing or malformed.
  std::shared_ptr<const nlohmann::json> Json(const std::string& resourcePath, JsonError* error = nullptr);
  // A template with its nested "template" children expanded and their overrides applied.
  std::shared_ptr<const nlohmann::json> Template(const std::string& resourcePath, std::vector<JsonError>& errors);

  // A record asset (skin, world, item) read through T's field list; cached and
  // shared. Records may carry run-time state (observable flags), so they are not const.
  template <typename T>
  std::shared_ptr<T> Record(const std::string& resourcePath, std::vector<JsonError>* errors = nullptr) {
    std::string key = std::string(typeid(T).name()) + "|" + resourcePath;
    if (auto it = _records.find(key); it != _records.end()) return std::static_pointer_cast<T>(it->second);
    std::shared_ptr<T> record;
    bool read = ReadRecordFile(
        resourcePath,
        [&record](const nlohmann::json& j, LoadContext& ctx) {
          record = std::make_shared<T>();
          ReadRecord(j, *record, ctx);
        },
        errors);
    if (!read) return nullptr;
    _records[key] = record;
    return record;
  }

  // Builds the template under parent (or as a root) at a local position and Euler
  // rotation (degrees). Returns null and reports when the template has errors.
  GameObject* Instantiate(Scene& scene, const std::string& resourcePath, std::optional<Vec3> position = std::nullopt,
                          std::optional<Vec3> rotation = std::nullopt, Transform* parent = nullptr,
                          std::vector<JsonError>* errors = nullptr);
  // Reads and expands a template, and parses every JSON resource its fields name
  // (skeletons, records), so that building it later reads nothing from disk. For load
  // time, before the frame that builds it; errors are left for that build to report.
  void Warm(const std::string& resourcePath);
  // Builds from an already expanded template object.
  GameObject* InstantiateJson(Scene& scene, const nlohmann::json& definition, const std::string& fileLabel,
                              Transform* parent, std::vector<JsonError>* errors);

  // Checks every JSON file under the roots: parses, expands templates, reads every
  // component and reference without keeping anything. Returns every distinct error found,
  // once, with how many times it was found.
  std::vector<JsonError> ValidateAll();
  // The same checks for one template.
  std::vector<JsonError> ValidateTemplate(const std::string& resourcePath);

  // Serves `document` as the resource `resourcePath`, named `fileLabel` in messages: a
  // template read from outside the content folders (a player's level). Replaces what was
  // served there before; kept across ClearCache.
  void ServeDocument(const std::string& resourcePath, nlohmann::json document, std::string fileLabel);
  void StopServing(const std::string& resourcePath);
  // The document served at `resourcePath`, or null when it is none.
  std::shared_ptr<const nlohmann::json> ServedDocument(const std::string& resourcePath) const;

  void ClearCache();
  // How the file of a resource path is named in messages ("content/MyMaps/map_3.json").
  std::string FileLabel(const std::string& resourcePath) const;
  // Logs each distinct error once, with its count.
  static void ReportErrors(const std::vector<JsonError>& errors);

 private:
  // Hands the JSON of a resource to read. False when the file is missing or malformed (its
  // error added) or read found errors (added and reported).
  bool ReadRecordFile(const std::string& resourcePath,
                      const std::function<void(const nlohmann::json&, LoadContext&)>& read,
                      std::vector<JsonError>* errors);
  GameObject* Build(Scene& scene, const nlohmann::json& definition, const std::string& fileLabel,
                    std::optional<Vec3> position, std::optional<Vec3> rotation, Transform* parent,
                    std::vector<JsonError>* errors);

  std::vector<std::filesystem::path> _roots;
  std::map<std::string, std::shared_ptr<const nlohmann::json>> _json;
  std::map<std::string, std::shared_ptr<const nlohmann::json>> _templates;
  // FileLabel of each template instantiated: a spawn looks nothing up on disk.
  std::map<std::string, std::string, std::less<>> _instanceLabels;
  std::map<std::string, std::shared_ptr<void>> _records;
  struct Served {
    std::shared_ptr<const nlohmann::json> document;
    std::string fileLabel;
  };
  std::map<std::string, Served, std::less<>> _served;
};

}  // namespace rb
