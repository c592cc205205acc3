#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "core/signal.h"
#include "core/timer_queue.h"
#include "core/value_watcher.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/run_list.h"
#include "platform/scene/time.h"

namespace rb {

// Owns every object of the running game and runs the component lifecycle.
// Adds are visible to the next phase; destruction is deferred to the end of the
// frame (FlushDestroyed) so nothing is freed while a phase walks the list.
class Scene {
 public:
  Scene();
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  // A new empty object, active, at the origin of its parent (or of the world).
  GameObject& CreateObject(std::string name, Transform* parent = nullptr);

  // Marks the object (and its children) to be destroyed at the end of this frame;
  // with a delay, at the end of the frame once that much game time has passed.
  void Destroy(GameObject& object, double delaySeconds = 0);
  void Destroy(Component& component);
  // Runs now: destroys everything marked. Called by the frame after LateUpdate.
  void FlushDestroyed();
  // Destroys every object at once (used by reload and shutdown).
  void Clear();

  // Roots in creation order; objects by name path ("Canvas/Panel").
  std::vector<GameObject*> Roots() const;
  GameObject* Find(std::string_view path) const;
  std::size_t ObjectCount() const { return _objects.size(); }

  // Every live component of type T (or implementing T), in creation order.
  template <typename T>
  std::vector<T*> FindAll() const {
    std::vector<T*> out;
    for (Component* c : _components)
      if (c && !c->_destroyed) if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
    return out;
  }
  template <typename T>
  T* FindFirst() const {
    for (Component* c : _components)
      if (c && !c->_destroyed) if (auto* t = dynamic_cast<T*>(c)) return t;
    return nullptr;
  }

  // Frame phases, called by the engine in this order.
  void RunFixedUpdate();
  void RunUpdate();
  void RunLateUpdate();

  // While building an instance, lifecycle calls wait; End runs Awake for all, then OnEnable.
  void BeginInstance();
  void EndInstance(GameObject& root);
  // Ends a BeginInstance without running any lifecycle (the instance failed to load).
  void AbandonInstance();
  // Removes a half-built instance that failed to load; none of its callbacks ran.
  void DiscardInstance(GameObject& root);

  Time& time() { return _time; }
  const Time& time() const { return _time; }
  TimerQueue& gameTimers() { return _gameTimers; }  // scaled game clock
  TimerQueue& realTimers() { return _realTimers; }  // real clock
  WatcherList& watchers() { return _watchers; }

  // Subsystems the components reach (physics world, renderer list, audio...),
  // owned elsewhere (the engine); null when absent (a bare scene in a test).
  template <typename T>
  T* Service() const {
    std::size_t id = ServiceId<T>();
    return id < _services.size() ? static_cast<T*>(_services[id]) : nullptr;
  }
  template <typename T>
  void SetService(T* service) {
    std::size_t id = ServiceId<T>();
    if (id >= _services.size()) _services.resize(id + 1, nullptr);
    _services[id] = service;
  }

  // Called when a component is about to be destroyed (OnDestroy ran); subsystems drop it.
  Signal<Component&>& componentDestroyed() { return _componentDestroyed; }

  // Changes whenever an object gains or loses a parent or a component is added or
  // removed: code that keeps what it found below an object looks again only then.
  std::uint64_t structureVersion() const { return _structureVersion; }

 private:
  friend class GameObject;
  friend class Component;
  friend class Transform;
  void StructureChanged() { ++_structureVersion; }
  void Register(Component& component);
  void Activate(Component& component);    // Awake (once), then OnEnable when enabled
  void Deactivate(Component& component);  // OnDisable when OnEnable ran
  void StartPending();
  // Puts the component in the run lists it belongs to now, and out of the others;
  // called on every change of started, enabled, active or destroyed.
  void Relist(Component& component);
  void DestroyNow(GameObject& object);
  // OnDisable, OnDestroy and the bag of one component, in that order.
  void FinishComponent(Component& component);
  void RemoveSubtree(GameObject& root, const std::vector<GameObject*>& subtree);
  template <typename Call>
  void RunPhase(RunList& list, bool startFirst, Call call);
  void MarkDestroyed(GameObject& object);

  std::vector<std::unique_ptr<GameObject>> _objects;
  std::vector<Component*> _components;  // creation order; null once flushed
  std::uint64_t _nextOrder = 1;
  // Only what a phase calls: awoken and waiting for Start, and started components
  // overriding each callback, all active and enabled.
  RunList _starting;
  RunList _fixed;
  RunList _update;
  RunList _late;
  std::vector<GameObject*> _pendingDestroy;
  std::vector<Component*> _pendingComponentDestroy;
  // Reused by destruction so that destroying allocates nothing once they have grown.
  std::vector<GameObject*> _flushObjects;
  std::vector<Component*> _flushComponents;
  std::vector<GameObject*> _markScratch;
  std::vector<GameObject*> _dyingScratch;
  struct Delayed {
    double due;
    Handle<GameObject> object;
  };
  std::vector<Delayed> _delayed;
  int _instanceDepth = 0;
  // GameObject::PropagateActive's walk, kept so (de)activating in play allocates nothing;
  // a nested walk (an OnEnable that activates more) stacks on top.
  std::vector<GameObject*> _activeWalk;
  // EndInstance's lists, kept for their room; an instance finished inside an Awake adds
  // its components above the outer one's.
  std::vector<GameObject*> _instanceObjects;
  std::vector<Component*> _instanceAwake;
  int _phaseDepth = 0;
  Time _time;
  TimerQueue _gameTimers;
  TimerQueue _realTimers;
  WatcherList _watchers;
  // Components look services up every frame: a small index per type, not a hash of its name.
  static std::size_t NextServiceId();
  template <typename T>
  static std::size_t ServiceId() {
    static const std::size_t id = NextServiceId();
    return id;
  }
  std::vector<void*> _services;
  Signal<Component&> _componentDestroyed;
  std::uint64_t _structureVersion = 0;
};

}  // namespace rb
