/*
 * Turns a level document into scene objects that can be seen but do not act, and answers which
 * element lies under a point. Build expands each element's template, measures it, strips it to its
 * drawing components and creates it under one root object, through which the whole preview is
 * hidden or destroyed. Boxes and expanded elements are stored in document order, so an element's
 * index is the same here and in the document.
 */
#include "editor/level_preview.h"

#include "editor/level_document.h"
#include "platform/scene/game_object.h"
#include "platform/scene/resources.h"
#include "platform/scene/scene.h"
#include "platform/scene/template_expansion.h"

namespace rb {

namespace {
constexpr float kMarkerHalf = 0.4f;
constexpr const char* kLabel = "the edited level";
}  // namespace

// A component type missing from this list does not appear in the editor, and neither does anything
// it would do.
bool LevelPreview::Draws(const std::string& type) {
  return type == "SpriteRenderer" || type == "TextRenderer" || type == "LineRenderer" || type == "SkeletonAnimation";
}

nlohmann::json DrawingOnly(const nlohmann::json& expanded) {
  nlohmann::json out = expanded;
  if (out.contains("components") && out["components"].is_array()) {
    nlohmann::json kept = nlohmann::json::array();
    for (const auto& c : out["components"])
      if (c.is_object() && LevelPreview::Draws(c.value("type", ""))) kept.push_back(c);
    out["components"] = std::move(kept);
  }
  // An object left without components stays, so its children keep their place in the hierarchy.
  if (out.contains("children") && out["children"].is_array())
    for (auto& child : out["children"]) child = DrawingOnly(child);
  return out;
}

void LevelPreview::Build(Scene& scene, Resources& resources, const LevelDocument& doc) {
  Clear();
  GameObject& root = scene.CreateObject("EditorPreview");
  _root = root.handle();
  auto loader = [&resources](const std::string& path) {
    std::vector<JsonError> nested;
    return resources.Template(path, nested);
  };
  for (std::size_t i = 0; i < doc.ElementCount(); ++i) {
    std::vector<JsonError> errors;
    nlohmann::json expanded = ExpandTemplate(doc.Element(i), kLabel, loader, errors, "children[" + std::to_string(i) + "]");
    // A failed element still gets an entry in both lists; skipping it would shift the index of
    // each later element.
    if (!errors.empty() || !expanded.is_object()) {
      for (const auto& e : errors) _errors.push_back(e.ToString());
      if (!expanded.is_object()) expanded = nlohmann::json::object();
    }
    Vec2 at = doc.Position(i);
    // Without drawn bounds an element at (3, 1) gets the box (2.6, 0.6) to (3.4, 1.4), so it can
    // still be picked.
    _bounds.push_back(ElementBounds(expanded).value_or(WorldBox{at - Vec2{kMarkerHalf, kMarkerHalf}, at + Vec2{kMarkerHalf, kMarkerHalf}}));
    if (errors.empty()) {
      std::vector<JsonError> buildErrors;
      resources.InstantiateJson(scene, DrawingOnly(expanded), kLabel, &root.transform(), &buildErrors);
      for (const auto& e : buildErrors) _errors.push_back(e.ToString());
    }
    // Moved last, since the bounds and the instantiation above read it.
    _expanded.push_back(std::move(expanded));
  }
}

void LevelPreview::Clear() {
  // The handle gives null when there is no root, so clearing twice does no harm.
  if (GameObject* root = _root.Get()) root->scene().Destroy(*root);
  _root = {};
  _bounds.clear();
  _expanded.clear();
  _errors.clear();
}

void LevelPreview::SetShown(bool shown) {
  if (GameObject* root = _root.Get()) root->SetActive(shown);
}

std::optional<std::size_t> LevelPreview::Pick(Vec2 world) const {
  std::optional<std::size_t> best;
  float bestArea = 0;
  // The smallest box under the point: a coin over the ground is picked, not the ground.
  for (std::size_t i = 0; i < _bounds.size(); ++i) {
    if (!_bounds[i].Contains(world)) continue;
    Vec2 size = _bounds[i].max - _bounds[i].min;
    float area = size.x * size.y;
    // With equal areas the later element wins, because of the <=.
    if (!best || area <= bestArea) {
      best = i;
      bestArea = area;
    }
  }
  return best;
}

}  // namespace rb
