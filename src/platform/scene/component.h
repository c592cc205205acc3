#pragma once

#include <cstdint>
#include <string>

#include <type_traits>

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

  // True for components whose work ends in the picture and that read nothing back:
  // an object made of only these may have its idle looks brought up to date only
  // when the picture is drawn.
  virtual bool OnlyDrawn() const { return false; }

  // The frame callbacks a type overrides: the scene lists a component only for those.
  enum Phase : std::uint8_t { kFixedPhase = 1, kUpdatePhase = 2, kLatePhase = 4, kAllPhases = 7 };
  template <typename T>
  static std::uint8_t PhasesOf() {
    // A type whose callback is still the empty one here skips that phase; anything
    // unclear (hidden, overloaded) counts as overridden.
    std::uint8_t phases = kAllPhases;
    if constexpr (requires { requires std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>; })
      phases &= ~kFixedPhase;
    if constexpr (requires { requires std::is_same_v<decltype(&T::Update), void (Component::*)()>; })
      phases &= ~kUpdatePhase;
    if constexpr (requires { requires std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>; })
      phases &= ~kLatePhase;
    return phases;
  }

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  // Its object's layer changed.
  virtual void OnLayerChanged() {}

  // Leaves a frame callback's run list while there is nothing to do in it (a pickup
  // waiting for a magnet), or joins it again: the frame walks only who has work.
  void SetPhaseResting(Phase phase, bool resting);

 private:
  friend class Scene;
  friend class GameObject;
  friend class ComponentRegistry;
  friend class RunList;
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
  std::uint8_t _phases = kAllPhases;  // callbacks overridden (all when the type is unknown)
  std::uint8_t _resting = 0;          // overridden callbacks it asked to skip for now
  std::uint8_t _listed = 0;           // the scene's run lists this is in
  std::uint64_t _order = 0;           // creation order; the run lists keep it
};

// A typed weak handle on a component: `Handle<Player> p = HandleTo(player);`
template <typename T>
Handle<T> HandleTo(T* component) {
  return component ? component->HandleOf(component) : Handle<T>();
}

}  // namespace rb
