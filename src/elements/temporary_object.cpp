/*
 * Guards the way to the level's TemporaryPool and holds the reparenting that the pool's Show calls
 * in turn.
 */
#include "elements/temporary_object.h"

#include "elements/temporary_pool.h"
#include "platform/render/text_renderer.h"
#include "platform/scene/resources.h"
#include "platform/scene/scene.h"

namespace rb {

void KeepWithLevel(GameObject& left, const Component& source) {
  // Climbing starts at the parent, so a root source gives null and `left` stays where it is.
  Transform* top = source.transform().parent();
  if (!top) return;
  while (top->parent()) top = top->parent();
  left.transform().SetParent(top, true);
}

GameObject* ShowTemporary(Component& source, const ResourcePath& path, Vec3 position, double seconds) {
  if (path.empty()) return nullptr;
  Scene& scene = source.scene();
  // Tested before TemporaryPool::Of, which would otherwise create a pool object in a scene that
  // cannot build anything.
  if (!scene.Service<Resources>()) return nullptr;
  return TemporaryPool::Of(source).Show(path.path, position, seconds, source);
}

void PrepareTemporary(Component& source, const ResourcePath& path, int most) {
  if (path.empty() || !source.scene().Service<Resources>()) return;
  TemporaryPool::Of(source).Prepare(path.path, most);
}

void SetFirstText(GameObject& object, const std::string& text) {
  if (auto* label = object.GetComponentInChildren<TextRenderer>(true)) label->SetText(text);
}

}  // namespace rb
