#pragma once

#include <functional>
#include <optional>

#include "core/color.h"
#include "core/vec.h"
#include "platform/tween/tween.h"

namespace rb {

// Arithmetic the value tweens need, for every type they animate.
namespace tween_math {
inline float Add(float a, float b) { return a + b; }
inline float Sub(float a, float b) { return a - b; }
inline float Scale(float a, float s) { return a * s; }
inline Vec2 Add(Vec2 a, Vec2 b) { return a + b; }
inline Vec2 Sub(Vec2 a, Vec2 b) { return a - b; }
inline Vec2 Scale(Vec2 a, float s) { return a * s; }
inline Vec3 Add(Vec3 a, Vec3 b) { return a + b; }
inline Vec3 Sub(Vec3 a, Vec3 b) { return a - b; }
inline Vec3 Scale(Vec3 a, float s) { return a * s; }
inline Color Add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
inline Color Sub(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
inline Color Scale(Color a, float s) { return {a.r * s, a.g * s, a.b * s, a.a * s}; }
}  // namespace tween_math

// A tween of one value from its start to an end through a getter and a setter.
// The start is read when the tween first runs unless given with From.
template <typename T>
class ValueTween : public Tween {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(T)>;
  // adjustStart may change the start read from the target (rotation picks the short way).
  ValueTween(Getter get, Setter set, T end, double duration,
             std::function<T(T start, T end)> adjustStart = nullptr)
      : _get(std::move(get)), _set(std::move(set)), _endArg(end), _adjustStart(std::move(adjustStart)) {
    _duration = duration;
  }
  void From(T start) { _from = start; }

 protected:
  void Startup() override {
    _start = _from ? *_from : (_get ? _get() : T{});
    _end = _relative ? tween_math::Add(_start, _endArg) : _endArg;
    if (_adjustStart) _start = _adjustStart(_start, _end);
  }
  void Apply(float eased, int loop) override {
    using namespace tween_math;
    T start = _start, end = _end;
    if (_loopType == LoopType::Incremental && loop > 0) {
      T shift = Scale(Sub(_end, _start), static_cast<float>(loop));
      start = Add(start, shift);
      end = Add(end, shift);
    }
    // The ends are set as given, not recomputed, so they come out exact.
    if (eased == 1.0f) _set(end);
    else if (eased == 0.0f) _set(start);
    else _set(Add(start, Scale(Sub(end, start), eased)));
  }

 private:
  Getter _get;
  Setter _set;
  T _endArg;
  std::function<T(T, T)> _adjustStart;
  std::optional<T> _from;
  T _start{};
  T _end{};
};

}  // namespace rb
