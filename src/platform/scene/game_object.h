#pragma once

#include <cassert>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/handle.h"
#include "platform/scene/transform.h"

namespace rb {

class Component;
class Scene;

// A node of the scene: name, tag, layer, active flag, a transform and components.
// The scene owns every object; objects own their components. Create and destroy
// objects through the Scene.
class GameObject {
 public:
  GameObject(Scene& scene, std::string name);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  std::string name;
  std::string tag = "Untagged";
  int layer() const { return _layer; }
  // Components hear of the change (a collider filters its contacts again).
  void SetLayer(int layer);

  Scene& scene() const { return _scene; }
  Transform& transform() { return _transform; }
  const Transform& transform() const { return _transform; }

  bool activeSelf() const { return _activeSelf; }
  // Active itself and every ancestor active (kept up to date on every change).
  bool activeInHierarchy() const { return _activeInHierarchy; }
  // Runs OnEnable/OnDisable on the components whose effective state changes (and Awake on first activation).
  void SetActive(bool active);
  bool CompareTag(std::string_view t) const { return tag == t; }
  bool IsDestroyed() const { return _destroyed; }

  Handle<GameObject> handle() { return Handle<GameObject>(this, _alive); }

  // Adds a component; Awake and OnEnable run at once when the object is active
  // (unless the object is still being instantiated: then after the whole instance).
  template <typename T, typename... Args>
  T& AddComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    SetPhases(ref, T::template PhasesOf<T>());
    AttachComponent(std::move(owned));
    return ref;
  }
  void AttachComponent(std::unique_ptr<Component> component);

  // The first component that is (or derives from / implements) T, or null.
  template <typename T>
  T* GetComponent() const {
    for (auto& c : _components)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !IsRemoved(*c)) return t;
    return nullptr;
  }
  template <typename T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : _components)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !IsRemoved(*c)) out.push_back(t);
    return out;
  }
  // Depth first, this object first; inactive objects only when includeInactive.
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (Transform* child : _transform.children())
      if (auto* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  template <typename T>
  T* GetComponentInParent() const {
    for (const Transform* t = &_transform; t; t = t->parent())
      if (auto* c = t->gameObject().GetComponent<T>()) return c;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

 private:
  friend class Scene;
  friend class Component;
  friend class Transform;
  friend class Resources;
  template <typename T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (auto& c : _components)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !IsRemoved(*c)) out.push_back(t);
    for (Transform* child : _transform.children())
      child->gameObject().CollectInChildren<T>(out, includeInactive);
  }
  static bool IsRemoved(const Component& c);
  static void SetPhases(Component& c, std::uint8_t phases);
  void PropagateActive(bool wasActive);
  // Recomputes the cached hierarchy flag of this object and its subtree.
  void RefreshActiveInHierarchy();

  Scene& _scene;
  Transform _transform;
  std::vector<std::unique_ptr<Component>> _components;
  std::shared_ptr<int> _alive = std::make_shared<int>(0);
  int _layer = 0;
  bool _activeSelf = true;
  bool _activeInHierarchy = true;
  bool _destroyed = false;
  bool _removing = false;       // leaving the scene's lists right now
  bool _instantiating = false;  // set while an instance is being built
};

}  // namespace rb
