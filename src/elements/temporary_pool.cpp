/*
 * Prepare and Show both work through a Family, one per template path, whose Instances remember how
 * Build found them. Show takes a waiting instance or builds one, marks it shown with a due time
 * and puts it under the source's level. LateUpdate hands it to PutAway once due, and a later Show
 * has Reuse restore it. Templates that Reusable rejects are built each time and left to the
 * scene's delayed Destroy. The scene's TemporaryPool service is a shortcut to the last pool used,
 * which Of checks against the source's top object.
 */
#include "elements/temporary_pool.h"

#include <algorithm>

#include "elements/temporary_object.h"
#include "platform/scene/resources.h"
#include "platform/scene/scene.h"

namespace rb {

namespace {
// Same tolerance as the scene's delayed destruction, so a kept object goes on the same frame.
constexpr double kDueSlack = 1e-9;

// True when every part of the instance is one the pool knows how to bring back as built.
bool Reusable(GameObject& object) {
  for (const auto& c : object.components()) {
    if (auto* text = dynamic_cast<TextRenderer*>(c.get())) {
      if (!text->key().empty()) return false;  // would have to follow the language again
    } else if (!dynamic_cast<TweenAnimation*>(c.get()) && !dynamic_cast<SpriteRenderer*>(c.get()) &&
               !dynamic_cast<ParticleSystem*>(c.get())) {
      // One component of another type, anywhere in the tree, rules out the whole template, since
      // Build records no state for it.
      return false;
    }
  }
  for (Transform* child : object.transform().children())
    if (!Reusable(child->gameObject())) return false;
  return true;
}

bool Gone(GameObject* object) { return !object || object->IsDestroyed(); }
}  // namespace

TemporaryPool& TemporaryPool::Of(const Component& source) {
  Scene& scene = source.scene();
  Transform* top = source.transform().parent();
  while (top && top->parent()) top = top->parent();
  // The last pool used is almost always the one: the level's.
  if (auto* pool = scene.Service<TemporaryPool>(); pool && pool->transform().parent() == top) return *pool;
  GameObject* holder = nullptr;
  // The service may point at another hierarchy's pool, so this level's own is looked for by name
  // before a new one is made. A root source has no top, so its pool is itself a root.
  if (Transform* found = top ? top->Find(kObjectName) : nullptr) holder = &found->gameObject();
  else if (!top) holder = scene.Find(kObjectName);
  TemporaryPool* pool = holder ? holder->GetComponent<TemporaryPool>() : nullptr;
  if (!pool) pool = &scene.CreateObject(kObjectName, top).AddComponent<TemporaryPool>();
  scene.SetService<TemporaryPool>(pool);
  return *pool;
}

void TemporaryPool::OnDestroy() {
  // Another pool may have taken the service since; only a pointer to this one is cleared.
  if (scene().Service<TemporaryPool>() == this) scene().SetService<TemporaryPool>(nullptr);
}

TemporaryPool::Family& TemporaryPool::FamilyOf(const std::string& path) {
  for (Family& f : _families)
    if (f.path == path) return f;
  // Growing the list can move the families, so a Family reference from an earlier call must not be
  // used after this.
  _families.emplace_back();
  _families.back().path = path;
  return _families.back();
}

int TemporaryPool::Waiting(std::string_view path) const {
  for (const Family& f : _families)
    if (f.path == path)
      return static_cast<int>(std::count_if(f.instances.begin(), f.instances.end(), [](const Instance& i) {
        return !i.shown && !Gone(i.root());
      }));
  return 0;
}

GameObject* TemporaryPool::Build(Family& family, Vec3 position) {
  auto* resources = scene().Service<Resources>();
  if (!resources) return nullptr;
  GameObject* built = resources->Instantiate(scene(), family.path, position, Vec3{0, 0, 0});
  if (!built) return nullptr;
  // The first instance built decides for the whole path; later ones are not examined again.
  if (!family.known) {
    family.known = true;
    family.reusable = Reusable(*built);
  }
  if (!family.reusable) return built;
  // As built, before anything changes it: what a reused one goes back to.
  Instance instance;
  // The walk goes level by level from the root, which puts the root at index 0, where root() and
  // Reuse expect it. It runs by index because adding children can move the list's storage.
  std::vector<GameObject*> walk{built};
  for (std::size_t i = 0; i < walk.size(); ++i) {
    GameObject& o = *walk[i];
    Transform& t = o.transform();
    instance.objects.push_back({o.handle(), t.localPosition(), t.localEulerAngles(), t.localScale(), o.activeSelf()});
    for (const auto& c : o.components()) {
      instance.enabled.emplace_back(HandleTo(c.get()), c->enabled());
      if (auto* text = dynamic_cast<TextRenderer*>(c.get()))
        instance.texts.push_back({HandleTo(text), text->text(), text->color(), text->fontSize(), text->alignment()});
      else if (auto* sprite = dynamic_cast<SpriteRenderer*>(c.get()))
        instance.sprites.emplace_back(HandleTo(sprite), sprite->color());
      else if (auto* particles = dynamic_cast<ParticleSystem*>(c.get()))
        instance.particles.push_back(HandleTo(particles));
      else if (auto* tween = dynamic_cast<TweenAnimation*>(c.get()))
        instance.tweens.push_back(HandleTo(tween));
    }
    for (Transform* child : t.children()) walk.push_back(&child->gameObject());
  }
  family.instances.push_back(std::move(instance));
  return built;
}

void TemporaryPool::Prepare(const std::string& path, int most) {
  if (path.empty()) return;
  Family& family = FamilyOf(path);
  if (family.known && !family.reusable) return;
  // With `most` at 4, five calls make `asked` 1, 2, 3, 4 and 4, so the fifth builds nothing while
  // four instances remain. Shown instances count too, including those Show built.
  family.asked = std::min(family.asked + 1, most);
  std::erase_if(family.instances, [](const Instance& i) { return Gone(i.root()); });
  for (auto made = static_cast<int>(family.instances.size()); made < family.asked; ++made) {
    GameObject* built = Build(family, Vec3{0, 0, 0});
    // The first build may be what reveals that the template cannot be reused. That trial object is
    // destroyed, and later calls return before building.
    if (!built || !family.reusable) {
      if (built) scene().Destroy(*built);
      return;
    }
    Instance& instance = family.instances.back();
    // Its tweens are made now, not at its first showing.
    for (auto& tween : instance.tweens)
      if (TweenAnimation* t = tween.Get()) t->Replay();
    PutAway(instance);
  }
}

GameObject* TemporaryPool::Show(const std::string& path, Vec3 position, double seconds, const Component& source) {
  if (path.empty()) return nullptr;
  Family& family = FamilyOf(path);
  // Dropping dead instances first means the search below cannot pick one whose root is gone.
  std::erase_if(family.instances, [](const Instance& i) { return Gone(i.root()); });
  GameObject* shown = nullptr;
  Instance* kept = nullptr;
  for (Instance& i : family.instances)
    if (!i.shown) {
      kept = &i;
      break;
    }
  const bool reused = kept != nullptr;
  if (!reused) {
    shown = Build(family, position);
    // Build has just appended the new instance, so it is the last one. It is already in its built
    // state and skips Reuse.
    if (shown && family.reusable) kept = &family.instances.back();
  }
  if (kept) {
    // Marked before Reuse runs, so that a callback asking for the same path cannot be given this
    // instance as well.
    kept->shown = true;
    kept->due = scene().time().time + seconds;
    shown = kept->root();
    // Callbacks below may show more and move the family's list: `kept` is not used after.
    if (reused) Reuse(*kept, position);
  }
  if (!shown) return nullptr;
  // Comes after Reuse, which makes the object a root at the world position; reparenting then keeps
  // that place.
  KeepWithLevel(*shown, source);
  if (!kept) scene().Destroy(*shown, seconds);
  return shown;
}

void TemporaryPool::Reuse(Instance& instance, Vec3 position) {
  for (std::size_t i = 0; i < instance.objects.size(); ++i) {
    const ObjectState& state = instance.objects[i];
    GameObject* o = state.object.Get();
    // A child destroyed while the instance was shown is skipped; the rest is still restored.
    if (!o) continue;
    Transform& t = o->transform();
    if (i == 0) {
      // Where a new instance starts: a root at the place asked for.
      t.SetParent(nullptr, false);
      t.SetLocalPosition(position);
      // Matches the zero rotation Build passes to Instantiate; the root's recorded position and
      // angles are not used.
      t.SetLocalEulerAngles(Vec3{0, 0, 0});
    } else {
      t.SetLocalPosition(state.localPosition);
      t.SetLocalEulerAngles(state.localEuler);
      o->SetActive(state.active);
    }
    t.SetLocalScale(state.localScale);
  }
  for (auto& [component, enabled] : instance.enabled)
    if (Component* c = component.Get()) c->SetEnabled(enabled);
  for (const TextState& state : instance.texts)
    if (TextRenderer* text = state.renderer.Get()) {
      if (text->text() != state.text) text->SetText(state.text);
      text->SetColor(state.color);
      text->SetFontSize(state.fontSize);
      text->SetAlignment(state.alignment);
    }
  for (auto& [sprite, color] : instance.sprites)
    if (SpriteRenderer* s = sprite.Get()) s->SetColor(color);
  for (auto& particles : instance.particles)
    if (ParticleSystem* p = particles.Get()) p->Restart();
  // PutAway left the root inactive, and it stays so until transforms, flags, texts and colours are
  // back, so it does not appear half restored. Tweens replay last, or the resets above would write
  // over their starting values.
  if (GameObject* root = instance.root()) root->SetActive(instance.objects.front().active);
  for (auto& tween : instance.tweens)
    if (TweenAnimation* t = tween.Get()) t->Replay();
}

void TemporaryPool::PutAway(Instance& instance) {
  // Cleared even when the root is gone; otherwise LateUpdate would come back to this entry each
  // frame until Show or Prepare erased it.
  instance.shown = false;
  GameObject* root = instance.root();
  if (Gone(root)) return;
  root->SetActive(false);
  for (auto& tween : instance.tweens)
    if (TweenAnimation* t = tween.Get()) t->DoPause();
  // The world place need not be kept, as Reuse sets the root's whole transform again.
  root->transform().SetParent(&transform(), false);
}

void TemporaryPool::LateUpdate() {
  // Due times are in game time: shown at 10 for 1.5 seconds, an instance goes in the first
  // LateUpdate at 11.5 or later, give or take kDueSlack.
  const double now = scene().time().time;
  for (Family& family : _families)
    for (Instance& instance : family.instances)
      if (instance.shown && instance.due <= now + kDueSlack) PutAway(instance);
}

}  // namespace rb
