#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "editor/element_bounds.h"
#include "platform/scene/handle.h"

namespace rb {

class GameObject;
class LevelDocument;
class Resources;
class Scene;

// The level as the editor shows it: each element built from its template with only
// what draws it (no bodies, colliders or behaviour, so nothing moves, falls or scores
// while it is edited), and each element's box for picking it.
class LevelPreview {
 public:
  // The component types kept: they draw and do nothing else.
  static bool Draws(const std::string& componentType);

  // Replaces the shown level by `doc`; errors of its elements (a missing template) are
  // kept, one line each, and the rest still shows.
  void Build(Scene& scene, Resources& resources, const LevelDocument& doc);
  void Clear();
  void SetShown(bool shown);

  // The element's box in world units (a small box at its position when it draws nothing).
  const WorldBox& Bounds(std::size_t index) const { return _bounds[index]; }
  std::size_t size() const { return _bounds.size(); }
  // The topmost element under the point (the last placed wins), or none.
  std::optional<std::size_t> Pick(Vec2 world) const;
  // The element expanded from its template: the field values it really has.
  const nlohmann::json& Expanded(std::size_t index) const { return _expanded[index]; }
  const std::vector<std::string>& errors() const { return _errors; }

 private:
  Handle<GameObject> _root;
  std::vector<WorldBox> _bounds;
  std::vector<nlohmann::json> _expanded;
  std::vector<std::string> _errors;
};

// The element with only what Draws keeps, recursively.
nlohmann::json DrawingOnly(const nlohmann::json& expanded);

}  // namespace rb
