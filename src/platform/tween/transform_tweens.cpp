/*
 * Builds tweens that read and write a Transform through a pair of get and set lambdas. The Do...
 * functions choose the property and pass its accessors to Run, directly or by way of RunValue,
 * Rotate or Shake. Run adds the tween to the scene's engine and links it to the target's object.
 * The lambdas hold the transform as a raw pointer, so that link is what stops them being called
 * once the object is destroyed.
 */
#include "platform/tween/transform_tweens.h"

#include <cassert>
#include <cmath>
#include <utility>

#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/tween/tween_blocks.h"
#include "platform/tween/tween_engine.h"
#include "platform/tween/value_tween.h"
#include "platform/tween/vibration_tween.h"

namespace rb {
namespace {

// With asserts compiled out a missing engine comes back as null, and the callers answer with an
// empty handle.
TweenEngine* EngineOf(Transform& target) {
  TweenEngine* engine = TweenEngine::Of(target.gameObject().scene());
  assert(engine && "tweens need a TweenEngine service: scene.SetService(&tweenEngine)");
  return engine;
}

TweenHandle Run(Transform& target, std::shared_ptr<Tween> tween) {
  TweenEngine* engine = EngineOf(target);
  if (!engine) return {};
  TweenHandle handle = engine->Add(std::move(tween));
  handle.SetLink(target.gameObject());
  return handle;
}

// Callers name T themselves, because a lambda cannot be matched to std::function<T()> by
// deduction.
template <typename T>
TweenHandle RunValue(Transform& target, std::function<T()> get, std::function<void(T)> set, T end, double duration,
                     std::function<T(T, T)> adjust = nullptr) {
  return Run(target, MakeTween<ValueTween<T>>(std::move(get), std::move(set), end, duration, std::move(adjust)));
}

// Shared by the world and local rotations; `world` picks the same pair of angles for reading and
// writing.
TweenHandle Rotate(Transform& target, bool world, float endZ, double duration, RotateMode mode) {
  Transform* t = &target;
  auto get = [t, world] { return (world ? t->eulerAngles() : t->localEulerAngles()).z; };
  auto set = [t, world](float z) {
    // The angles are read afresh at each write, so changes made to x and y while the tween runs
    // are kept.
    Vec3 e = world ? t->eulerAngles() : t->localEulerAngles();
    e.z = z;
    world ? t->SetEulerAngles(e) : t->SetLocalEulerAngles(e);
  };
  std::function<float(float, float)> adjust;
  // In the other mode `adjust` stays empty and the start is not moved, which lets 0 to 720 make
  // its two turns.
  if (mode == RotateMode::Fast) adjust = ShortestStartAngle;
  return RunValue<float>(target, get, set, endZ, duration, adjust);
}

TweenHandle Shake(Transform& target, VibrationTween::Getter get, VibrationTween::Setter set, Vec3 strength,
                  double duration, int vibrato, float randomness) {
  // The engine is needed here, before Run looks it up again, because the seed is drawn while the
  // tween is being built.
  TweenEngine* engine = EngineOf(target);
  if (!engine) return {};
  return Run(target, VibrationTween::Shake(std::move(get), std::move(set), strength, duration, vibrato, randomness,
                                           engine->NextSeed()));
}

}  // namespace

// From 350 to 10 the difference is -340, whose remainder is 20, so the start becomes -10 and the
// tween turns 20 degrees forward instead of 340 back.
float ShortestStartAngle(float start, float end) {
  float delta = std::remainder(end - start, 360.0f);  // -180..180
  return end - delta;
}

// Each step writes a world position, so a parent that moves meanwhile does not carry the object
// off its path.
TweenHandle DoMove(Transform& target, Vec3 end, double duration) {
  Transform* t = &target;
  return RunValue<Vec3>(target, [t] { return t->position(); }, [t](Vec3 p) { t->SetPosition(p); }, end, duration);
}

// The path is measured in the parent's space, so the object rides along when the parent moves.
TweenHandle DoLocalMove(Transform& target, Vec3 end, double duration) {
  Transform* t = &target;
  return RunValue<Vec3>(target, [t] { return t->localPosition(); }, [t](Vec3 p) { t->SetLocalPosition(p); }, end,
                        duration);
}

// In Fast mode whole turns vanish: 0 to 720 gives a remainder of 0, so the start is read as 720
// and nothing turns.
TweenHandle DoRotate(Transform& target, float endZ, double duration, RotateMode mode) {
  return Rotate(target, true, endZ, duration, mode);
}

TweenHandle DoLocalRotate(Transform& target, float endZ, double duration, RotateMode mode) {
  return Rotate(target, false, endZ, duration, mode);
}

TweenHandle DoScale(Transform& target, Vec3 end, double duration) {
  Transform* t = &target;
  return RunValue<Vec3>(target, [t] { return t->localScale(); }, [t](Vec3 s) { t->SetLocalScale(s); }, end,
                        duration);
}

// All three axes get the value, z included: 2 scales to (2, 2, 2).
TweenHandle DoScale(Transform& target, float end, double duration) {
  return DoScale(target, Vec3{end, end, end}, duration);
}

// A punch takes no seed, so it goes straight to Run rather than through Shake.
TweenHandle DoPunchPosition(Transform& target, Vec3 punch, double duration, int vibrato, float elasticity) {
  Transform* t = &target;
  return Run(target, VibrationTween::Punch([t] { return t->localPosition(); },
                                           [t](Vec3 p) { t->SetLocalPosition(p); }, punch, duration, vibrato,
                                           elasticity));
}

TweenHandle DoPunchScale(Transform& target, Vec3 punch, double duration, int vibrato, float elasticity) {
  Transform* t = &target;
  return Run(target, VibrationTween::Punch([t] { return t->localScale(); }, [t](Vec3 s) { t->SetLocalScale(s); },
                                           punch, duration, vibrato, elasticity));
}

TweenHandle DoShakePosition(Transform& target, Vec3 strength, double duration, int vibrato, float randomness) {
  Transform* t = &target;
  return Shake(target, [t] { return t->localPosition(); }, [t](Vec3 p) { t->SetLocalPosition(p); }, strength,
               duration, vibrato, randomness);
}

// All three angles are read and written, so a strength with x or y set tilts the object as well as
// spinning it.
TweenHandle DoShakeRotation(Transform& target, Vec3 strength, double duration, int vibrato, float randomness) {
  Transform* t = &target;
  return Shake(target, [t] { return t->localEulerAngles(); }, [t](Vec3 e) { t->SetLocalEulerAngles(e); }, strength,
               duration, vibrato, randomness);
}


// z is left out, so the jolts stay in the xy plane: 0.5 becomes (0.5, 0.5, 0).
TweenHandle DoShakePosition(Transform& target, float strength, double duration, int vibrato, float randomness) {
  return DoShakePosition(target, Vec3{strength, strength, 0}, duration, vibrato, randomness);
}

}  // namespace rb
