#include "elements/temporary_object.h"

#include "platform/render/text_renderer.h"
#include "platform/scene/resources.h"
#include "platform/scene/scene.h"

namespace rb {

GameObject* ShowTemporary(Scene& scene, const ResourcePath& path, Vec3 position, double seconds) {
  if (path.empty()) return nullptr;
  auto* resources = scene.Service<Resources>();
  if (!resources) return nullptr;
  GameObject* shown = resources->Instantiate(scene, path.path, position, Vec3{0, 0, 0});
  if (shown) scene.Destroy(*shown, seconds);
  return shown;
}

void SetFirstText(GameObject& object, const std::string& text) {
  if (auto* label = object.GetComponentInChildren<TextRenderer>(true)) label->SetText(text);
}

}  // namespace rb
