#pragma once

#include <functional>
#include <memory>

#include "core/color.h"
#include "core/vec.h"
#include "platform/scene/component.h"
#include "platform/tween/color_target.h"
#include "platform/tween/tween_blocks.h"
#include "platform/tween/tween_engine.h"
#include "platform/tween/value_tween.h"

namespace rb {

// Any value with a getter and a setter (float, Vec2, Vec3, Color). Unlinked: link it
// to its owner (SetLink) or keep it in the owner's bag.
template <typename T>
TweenHandle DoTo(TweenEngine& engine, std::function<T()> get, std::function<void(T)> set, T end, double duration) {
  return engine.Add(MakeTween<ValueTween<T>>(std::move(get), std::move(set), end, duration));
}

// A float from `from` to `to`, handed to the setter each step.
TweenHandle DoValue(TweenEngine& engine, float from, float to, double duration, std::function<void(float)> set);
// The same, run by the owner's scene engine and dying with the owner.
TweenHandle DoValue(Component& owner, float from, float to, double duration, std::function<void(float)> set);

// A size (UI rects, areas) through a getter and setter, dying with the owner.
TweenHandle DoSize(Component& owner, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end,
                   double duration);

// Colour and alpha of a colour target. A target that is a component links the tween
// to itself; any other target needs the engine and a link of its own.
TweenHandle DoColor(IColorTarget& target, Color end, double duration);
TweenHandle DoFade(IColorTarget& target, float endAlpha, double duration);
TweenHandle DoColor(TweenEngine& engine, IColorTarget& target, Color end, double duration);
TweenHandle DoFade(TweenEngine& engine, IColorTarget& target, float endAlpha, double duration);

}  // namespace rb
