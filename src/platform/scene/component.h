#pragma once

#include <string>

#include "core/subscription_bag.h"
#include "platform/scene/game_object.h"
#include "platform/scene/handle.h"

namespace rb {

class Scene;
struct Time;

// Base of every component. The lifecycle, in order:
//  Awake      once, when the object is first active; for a new instance every
//             component of the whole instance is awoken before any OnEnable.
//  OnEnable   each time the component becomes active and enabled.
//  Start      once, before the first FixedUpdate or Update it receives.
//  FixedUpdate every fixed step (0.02 s of game time), before the physics step.
//  Update     every frame; LateUpdate after timers and tweens of the frame.
//  OnDisable  each time it stops being active and enabled (also before OnDestroy).
//  OnDestroy  once, at the end of the frame it was destroyed in; then its bag is disposed.
// Contact and trigger streams are signals on the colliders; subscribe into bag().
class Component {
 public:
  Component() = default;
  virtual ~Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  GameObject& gameObject() const { return *_owner; }
  Transform& transform() const { return _owner->transform(); }
  Scene& scene() const { return _owner->scene(); }
  const Time& time() const;

  bool enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const { return _enabled && _owner->activeInHierarchy() && !_destroyed; }
  bool IsDestroyed() const { return _destroyed; }

  // Every subscription, timer and tween of this component goes here; disposed on destroy.
  SubscriptionBag& bag() { return _bag; }

  template <typename T>
  T* GetComponent() const { return _owner->GetComponent<T>(); }

  // The registered type name ("SpriteRenderer"); empty for unregistered types.
  const std::string& typeName() const { return _typeName; }

  template <typename Self>
  Handle<Self> HandleOf(Self* self) { return Handle<Self>(self, _alive); }

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class Scene;
  friend class GameObject;
  friend class ComponentRegistry;
  GameObject* _owner = nullptr;
  std::string _typeName;
  SubscriptionBag _bag;
  std::shared_ptr<int> _alive = std::make_shared<int>(0);
  bool _enabled = true;
  bool _awoken = false;
  bool _started = false;
  bool _enabledCalled = false;  // OnEnable ran without a matching OnDisable
  bool _destroyed = false;
  bool _removed = false;        // flushed out of the scene's list
  bool _wantsFixed = true;
};

// A typed weak handle on a component: `Handle<Player> p = HandleTo(player);`
template <typename T>
Handle<T> HandleTo(T* component) {
  return component ? component->HandleOf(component) : Handle<T>();
}

}  // namespace rb
