/*
 * Builds value tweens for floats, sizes and colours and hands them to an engine. The overloads
 * that take an engine leave the tween unlinked, while those that take a component, or a target
 * that is one, find the engine through its scene, delegate to the first kind and link the result
 * to the owner.
 */
#include "platform/tween/value_tweens.h"

#include <cassert>

#include "platform/scene/scene.h"

namespace rb {
namespace {

// Where asserts are compiled out a missing engine comes back as null, and the callers then return
// an empty handle on which every later call does nothing.
TweenEngine* EngineOf(Component& owner) {
  TweenEngine* engine = TweenEngine::Of(owner.scene());
  assert(engine && "tweens need a TweenEngine service: scene.SetService(&tweenEngine)");
  return engine;
}

TweenHandle Linked(Component& owner, TweenHandle handle) {
  handle.SetLink(owner);
  return handle;
}

// The setter reads the colour again at each step and replaces only its alpha, so red, green and
// blue may change meanwhile. The lambdas hold a plain pointer, so the target must outlive the
// tween or be covered by a link.
std::shared_ptr<ValueTween<float>> AlphaTween(IColorTarget& target, float endAlpha, double duration) {
  IColorTarget* t = &target;
  return MakeTween<ValueTween<float>>([t] { return t->GetTweenColor().a; },
                                             [t](float a) { t->SetTweenColor(t->GetTweenColor().WithAlpha(a)); },
                                             endAlpha, duration);
}

std::shared_ptr<ValueTween<Color>> ColorTween(IColorTarget& target, Color end, double duration) {
  IColorTarget* t = &target;
  return MakeTween<ValueTween<Color>>([t] { return t->GetTweenColor(); },
                                             [t](Color c) { t->SetTweenColor(c); }, end, duration);
}

}  // namespace

TweenHandle DoValue(TweenEngine& engine, float from, float to, double duration, std::function<void(float)> set) {
  auto tween = MakeTween<ValueTween<float>>(nullptr, std::move(set), to, duration);
  // With no getter the start must be given here; otherwise Startup would begin from zero.
  tween->From(from);
  return engine.Add(std::move(tween));
}

TweenHandle DoValue(Component& owner, float from, float to, double duration, std::function<void(float)> set) {
  TweenEngine* engine = EngineOf(owner);
  if (!engine) return {};
  return Linked(owner, DoValue(*engine, from, to, duration, std::move(set)));
}

TweenHandle DoSize(Component& owner, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end,
                   double duration) {
  TweenEngine* engine = EngineOf(owner);
  if (!engine) return {};
  return Linked(owner, DoTo<Vec2>(*engine, std::move(get), std::move(set), end, duration));
}

TweenHandle DoColor(TweenEngine& engine, IColorTarget& target, Color end, double duration) {
  return engine.Add(ColorTween(target, end, duration));
}

TweenHandle DoFade(TweenEngine& engine, IColorTarget& target, float endAlpha, double duration) {
  return engine.Add(AlphaTween(target, endAlpha, duration));
}

TweenHandle DoColor(IColorTarget& target, Color end, double duration) {
  // The target interface is separate from Component, so the owner is looked up at run time. Both
  // pointers mean the same object, which is why linking to the owner also guards the target the
  // lambdas use.
  auto* owner = dynamic_cast<Component*>(&target);
  assert(owner && "a colour target that is not a component needs DoColor(engine, ...)");
  if (!owner) return {};
  TweenEngine* engine = EngineOf(*owner);
  if (!engine) return {};
  return Linked(*owner, DoColor(*engine, target, end, duration));
}

TweenHandle DoFade(IColorTarget& target, float endAlpha, double duration) {
  auto* owner = dynamic_cast<Component*>(&target);
  assert(owner && "a colour target that is not a component needs DoFade(engine, ...)");
  if (!owner) return {};
  TweenEngine* engine = EngineOf(*owner);
  if (!engine) return {};
  return Linked(*owner, DoFade(*engine, target, endAlpha, duration));
}

}  // namespace rb
