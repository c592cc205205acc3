#include "elements/temporary_object.h"

#include "platform/render/text_renderer.h"
#include "platform/scene/resources.h"
#include "platform/scene/scene.h"

namespace rb {

void KeepWithLevel(GameObject& left, const Component& source) {
  Transform* top = source.transform().parent();
  if (!top) return;
  while (top->parent()) top = top->parent();
  left.transform().SetParent(top, true);
}

GameObject* ShowTemporary(Component& source, const ResourcePath& path, Vec3 position, double seconds) {
  if (path.empty()) return nullptr;
  Scene& scene = source.scene();
  auto* resources = scene.Service<Resources>();
  if (!resources) return nullptr;
  GameObject* shown = resources->Instantiate(scene, path.path, position, Vec3{0, 0, 0});
  if (!shown) return nullptr;
  KeepWithLevel(*shown, source);
  scene.Destroy(*shown, seconds);
  return shown;
}

void SetFirstText(GameObject& object, const std::string& text) {
  if (auto* label = object.GetComponentInChildren<TextRenderer>(true)) label->SetText(text);
}

}  // namespace rb
