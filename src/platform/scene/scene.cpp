/*
 * Takes components from registration through Awake, OnEnable, Start and the frame phases to
 * destruction. Flags on each component record how far it has come, and Relist turns them into
 * membership of the run lists, so it has to follow a flag change. RunPhase walks one list and
 * calls only components that can still run. Destroying an object marks its subtree and takes it
 * out of the lists at once, while the memory stays until FlushDestroyed drains the queues between
 * phases. Instances hold back Awake and OnEnable until the outermost EndInstance.
 */
#include "platform/scene/scene.h"

#include <algorithm>
#include <cassert>

namespace rb {

namespace {
// Depth first, parents before children.
void CollectSubtree(GameObject& root, std::vector<GameObject*>& out) {
  out.push_back(&root);
  for (Transform* child : root.transform().children()) CollectSubtree(child->gameObject(), out);
}
}  // namespace

Scene::Scene() = default;

// The counter is shared by all scenes, so a type has the same slot in each of them and ids stay
// dense from 0.
std::size_t Scene::NextServiceId() {
  static std::size_t next = 0;
  return next++;
}

// Services go first: an OnDisable or OnDestroy run by Clear gets null from Service() and must cope
// with that.
Scene::~Scene() {
  _services.clear();
  Clear();
}

GameObject& Scene::CreateObject(std::string name, Transform* parent) {
  _objects.push_back(std::make_unique<GameObject>(*this, std::move(name)));
  GameObject& object = *_objects.back();
  if (parent) {
    object.transform().SetParentLink(parent);
    parent->_children.push_back(&object.transform());
    // Recomputed only once the parent link is set, since the result depends on the parent.
    object.RefreshActiveInHierarchy();
  }
  return object;
}

std::vector<GameObject*> Scene::Roots() const {
  std::vector<GameObject*> roots;
  for (auto& o : _objects)
    if (!o->transform().parent()) roots.push_back(o.get());
  return roots;
}

// For "Canvas/Panel" the head "Canvas" must name a root and the rest is looked up below it. A root
// of that name without the rest does not end the search; the next one is tried.
GameObject* Scene::Find(std::string_view path) const {
  auto slash = path.find('/');
  std::string_view head = path.substr(0, slash);
  for (auto& o : _objects) {
    if (o->transform().parent() || o->IsDestroyed() || o->name != head) continue;
    if (slash == std::string_view::npos) return o.get();
    if (Transform* t = o->transform().Find(path.substr(slash + 1))) return &t->gameObject();
  }
  return nullptr;
}

// Orders only grow and are not reused, which keeps _components in creation order and lets a walk's
// limit exclude newcomers. No callback runs here.
void Scene::Register(Component& component) {
  component._order = _nextOrder++;
  _components.push_back(&component);
  StructureChanged();
}

void Scene::Relist(Component& c) {
  // Shares the _listed byte with the phase bits, so it must not overlap any of them.
  constexpr std::uint8_t kStarting = 8;
  const bool live = !c._destroyed && !c._removed && c._enabled && c._owner->activeInHierarchy() &&
                    !c._owner->IsDestroyed();
  auto place = [&](RunList& list, std::uint8_t bit, bool wanted) {
    if (wanted == ((c._listed & bit) != 0)) return;
    if (wanted) {
      list.Insert(c);
      c._listed |= bit;
    } else {
      list.Remove(c);
      c._listed &= static_cast<std::uint8_t>(~bit);
    }
  };
  place(_starting, kStarting, live && c._awoken && !c._started);
  // A resting phase drops out of its list without changing which phases the component has.
  const std::uint8_t phases = c._phases & static_cast<std::uint8_t>(~c._resting);
  place(_fixed, Component::kFixedPhase, live && c._started && (phases & Component::kFixedPhase));
  place(_update, Component::kUpdatePhase, live && c._started && (phases & Component::kUpdatePhase));
  place(_late, Component::kLatePhase, live && c._started && (phases & Component::kLatePhase));
}

void Scene::Activate(Component& c) {
  if (c._destroyed) return;
  if (!c._awoken) {
    // Set before the call, so a nested activation from inside Awake does not run it again. The
    // conditions below are read afterwards because Awake may disable the component or its object.
    c._awoken = true;
    c.Awake();
  }
  if (c._enabled && !c._enabledCalled && !c._destroyed && c._owner->activeInHierarchy()) {
    c._enabledCalled = true;
    c.OnEnable();
  }
  Relist(c);
}

void Scene::Deactivate(Component& c) {
  if (c._enabledCalled) {
    c._enabledCalled = false;
    c.OnDisable();
  }
  Relist(c);
}

void Scene::BeginInstance() { ++_instanceDepth; }

void Scene::AbandonInstance() {
  assert(_instanceDepth > 0 && "AbandonInstance without BeginInstance");
  --_instanceDepth;
}

void Scene::EndInstance(GameObject& root) {
  assert(_instanceDepth > 0 && "EndInstance without BeginInstance");
  // With one instance built inside another, the inner End takes the depth from 2 to 1 and returns;
  // the outer one then wakes both.
  if (--_instanceDepth > 0) return;
  // Collecting calls no game code: the objects' buffer is free again before any Awake.
  std::vector<GameObject*>& objects = _instanceObjects;
  objects.clear();
  CollectSubtree(root, objects);
  std::vector<Component*>& active = _instanceAwake;
  const std::size_t base = active.size();
  for (GameObject* o : objects) {
    if (!o->activeInHierarchy()) continue;
    for (auto& c : o->_components) active.push_back(c.get());
  }
  const std::size_t end = active.size();
  // Every component of the instance is created before any is enabled.
  // By index: an Awake that builds an instance adds its lists above ours.
  for (std::size_t i = base; i < end; ++i) {
    Component* c = active[i];
    if (!c->_awoken && !c->_destroyed) {
      c->_awoken = true;
      c->Awake();
      Relist(*c);
    }
  }
  for (std::size_t i = base; i < end; ++i)
    if (!active[i]->_destroyed) Activate(*active[i]);
  // Cuts back to where this call began: if an outer call holds 3 entries and this one added 2, the
  // 3 remain for the outer loops.
  active.resize(base);
}

void Scene::StartPending() {
  // Only components waiting to start are looked at; Start may add more, which
  // wait for the next phase.
  _starting.Walk(_nextOrder, [this](Component& c) {
    if (!c._started && c._awoken && c.isActiveAndEnabled() && !c._owner->IsDestroyed()) {
      c._started = true;
      c.Start();
      // Moves the component from _starting to its phase lists. In a phase that starts components
      // first, it is then called in that same phase.
      Relist(c);
    }
  });
}

namespace {
bool Runs(const Component* c) {
  return c && c->isActiveAndEnabled() && !c->gameObject().IsDestroyed();
}
}  // namespace

template <typename Call>
void Scene::RunPhase(RunList& list, bool startFirst, Call call) {
  ++_phaseDepth;
  if (startFirst) StartPending();
  // Components added during the phase wait for the next.
  list.Walk(_nextOrder, [&call](Component& c) {
    if (Runs(&c) && c._started) call(c);
  });
  --_phaseDepth;
}

void Scene::RunFixedUpdate() {
  RunPhase(_fixed, true, [](Component& c) { c.FixedUpdate(); });
}

void Scene::RunUpdate() {
  RunPhase(_update, true, [](Component& c) { c.Update(); });
}

void Scene::RunLateUpdate() {
  RunPhase(_late, false, [](Component& c) { c.LateUpdate(); });
}

void Scene::Destroy(GameObject& object, double delaySeconds) {
  if (object.IsDestroyed()) return;
  if (delaySeconds > 0) {
    // A delay of 2 asked for at game time 10 is due at 12. The handle, not a pointer, is kept
    // because the object may be gone by then.
    _delayed.push_back({_time.time + delaySeconds, object.handle()});
    return;
  }
  MarkDestroyed(object);
}

// Children are marked too, so destroying one later queues nothing more. A child queued before its
// parent is also flushed before it.
void Scene::MarkDestroyed(GameObject& object) {
  if (object._destroyed) return;
  // Nothing here calls back into game code, so one buffer serves every call.
  std::vector<GameObject*>& subtree = _markScratch;
  subtree.clear();
  CollectSubtree(object, subtree);
  for (GameObject* o : subtree) {
    o->_destroyed = true;
    for (auto& c : o->_components) Relist(*c);
  }
  _pendingDestroy.push_back(&object);
}

// Only queued: its flags and lists stay as they are until the flush, so later phases of this frame
// can still call it.
void Scene::Destroy(Component& component) {
  if (component._destroyed) return;
  _pendingComponentDestroy.push_back(&component);
}

void Scene::FlushDestroyed() {
  assert(_phaseDepth == 0 && "FlushDestroyed runs between phases; use Destroy() inside a callback");
  // The small tolerance lets a due time missed by rounding still count as reached.
  for (auto& d : _delayed)
    if (d.due <= _time.time + 1e-9)
      if (GameObject* o = d.object.Get()) MarkDestroyed(*o);
  std::erase_if(_delayed, [&](const Delayed& d) { return d.due <= _time.time + 1e-9 || !d.object; });

  bool removedAny = false;
  // OnDestroy may destroy more; keep draining until nothing is pending.
  while (!_pendingDestroy.empty() || !_pendingComponentDestroy.empty()) {
    // Swapped, not moved: both buffers keep their capacity from frame to frame.
    std::vector<Component*>& components = _flushComponents;
    components.clear();
    components.swap(_pendingComponentDestroy);
    for (Component* c : components) {
      if (c->_destroyed) continue;
      FinishComponent(*c);
      // The slot is nulled rather than erased; the list is compacted once, after the drain.
      std::replace(_components.begin(), _components.end(), c, static_cast<Component*>(nullptr));
      c->_removed = true;
      StructureChanged();
      auto& owned = c->_owner->_components;
      // Frees the component, so its callbacks and its removal from the lists must come first.
      std::erase_if(owned, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
      removedAny = true;
    }
    std::vector<GameObject*>& objects = _flushObjects;
    objects.clear();
    objects.swap(_pendingDestroy);
    for (GameObject* o : objects) {
      DestroyNow(*o);
      removedAny = true;
    }
  }
  if (removedAny) std::erase(_components, nullptr);
}

void Scene::DestroyNow(GameObject& root) {
  // Only FlushDestroyed gets here, and it does not nest, so the buffer is free.
  std::vector<GameObject*>& subtree = _dyingScratch;
  subtree.clear();
  CollectSubtree(root, subtree);
  // The whole subtree is finished before any of it is freed, so an OnDestroy can still reach its
  // parent and children.
  for (GameObject* o : subtree)
    for (auto& c : o->_components)
      if (!c->_destroyed) FinishComponent(*c);
  RemoveSubtree(root, subtree);
}

void Scene::FinishComponent(Component& c) {
  Deactivate(c);
  // A component that never woke gets no OnDestroy. _destroyed is set only afterwards, so FindAll
  // still returns the component during its own OnDestroy.
  if (c._awoken) c.OnDestroy();
  c._destroyed = true;
  Relist(c);
  c._bag.Dispose();
  _componentDestroyed.Emit(c);
}

void Scene::RemoveSubtree(GameObject& root, const std::vector<GameObject*>& subtree) {
  // The mark lets one pass over each scene list drop the whole subtree, with no search per object.
  for (GameObject* o : subtree) o->_removing = true;
  for (Component*& c : _components)
    if (c && c->_owner->_removing) c = nullptr;
  for (GameObject* o : subtree)
    for (auto& c : o->_components) {
      // Forces the component out of every run list before it is freed; a discarded instance never
      // had _destroyed set.
      c->_removed = true;
      Relist(*c);
      StructureChanged();
    }
  if (Transform* parent = root.transform().parent()) std::erase(parent->_children, &root.transform());
  root.transform().SetParentLink(nullptr);
  std::erase_if(_objects, [](const std::unique_ptr<GameObject>& o) { return o->_removing; });
}

void Scene::DiscardInstance(GameObject& root) {
  std::vector<GameObject*> subtree;
  CollectSubtree(root, subtree);
  RemoveSubtree(root, subtree);
  // During a phase the null slots stay, and lookups skip them.
  if (_phaseDepth == 0) std::erase(_components, nullptr);
}

void Scene::Clear() {
  assert(_phaseDepth == 0 && "Clear runs between phases");
  _delayed.clear();
  for (GameObject* root : Roots()) MarkDestroyed(*root);
  FlushDestroyed();
  // Cleared after the flush, so timers that teardown callbacks add are dropped too.
  _gameTimers.Clear();
  _realTimers.Clear();
}

}  // namespace rb
