/*
 * Keeps the cached hierarchy flag of an object and its subtree in step with their own flags and
 * ancestors, and tells components when their effective state changes. SetActive refreshes the
 * cached flags of the whole subtree first, then walks it and has the scene activate or deactivate
 * the components. While the scene's instance depth is above zero that walk is skipped and attached
 * components are only registered.
 */
#include "platform/scene/game_object.h"

#include "platform/scene/component.h"
#include "platform/scene/scene.h"

namespace rb {

GameObject::GameObject(Scene& scene, std::string name_) : name(std::move(name_)), _scene(scene), _transform(*this) {}

GameObject::~GameObject() = default;

void GameObject::RefreshActiveInHierarchy() {
  const Transform* parent = _transform.parent();
  bool was = _activeInHierarchy;
  // Reads the parent's cached flag instead of climbing the ancestors, so a parent must be
  // refreshed before its children; the recursion below keeps that order.
  _activeInHierarchy = _activeSelf && (!parent || parent->gameObject()._activeInHierarchy);
  if (was != _activeInHierarchy)
    for (auto& c : _components) _scene.Relist(*c);
  for (Transform* child : _transform.children()) child->gameObject().RefreshActiveInHierarchy();
}

void GameObject::SetLayer(int layer) {
  if (_layer == layer) return;
  _layer = layer;
  for (auto& c : _components)
    if (!IsRemoved(*c)) c->OnLayerChanged();
}

void GameObject::SetActive(bool active) {
  if (_activeSelf == active) return;
  // Taken before the refresh: an object switched on under an inactive parent gives false both
  // times, so no component is notified.
  bool wasActive = activeInHierarchy();
  _activeSelf = active;
  RefreshActiveInHierarchy();
  PropagateActive(wasActive);
}

void GameObject::PropagateActive(bool wasActive) {
  bool now = activeInHierarchy();
  if (now == wasActive || _scene._instanceDepth > 0) return;
  // Parents before children, in both directions.
  // By index: callbacks may walk again on top and grow the list.
  std::vector<GameObject*>& walk = _scene._activeWalk;
  // Nested walks share this list. Each starts at the current end and cuts back to it, so an outer
  // walk keeps its entries.
  const std::size_t base = walk.size();
  walk.push_back(this);
  for (std::size_t i = base; i < walk.size(); ++i) {
    GameObject* o = walk[i];
    if (o != this && !o->_activeSelf) continue;  // stays inactive either way, and so does its subtree
    for (auto& c : o->_components) {
      if (c->_removed || c->_destroyed) continue;
      if (now) _scene.Activate(*c);
      else _scene.Deactivate(*c);
    }
    for (Transform* child : o->_transform.children()) walk.push_back(&child->gameObject());
  }
  walk.resize(base);
}

void GameObject::AttachComponent(std::unique_ptr<Component> component) {
  assert(component && !component->_owner && "component already attached");
  Component& c = *component;
  c._owner = this;
  _components.push_back(std::move(component));
  _scene.Register(c);
  if (_scene._instanceDepth == 0 && activeInHierarchy()) _scene.Activate(c);
}

bool GameObject::IsRemoved(const Component& c) { return c._removed; }

void GameObject::SetPhases(Component& c, std::uint8_t phases) { c._phases = phases; }

}  // namespace rb
