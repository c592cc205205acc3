/*
 * Turns a component's authored fields into a running tween and controls it. EnsureTween picks the
 * builder for the type, applies the settings common to all types and keeps the handle. Start,
 * play, restart and rewind go through it, so a tween that was killed is made again when next
 * needed, while Replay reuses a live one. The ...ById functions make the same calls across an
 * object and its children.
 */
#include "platform/tween/tween_animation.h"

#include "platform/base/log.h"
#include "platform/scene/scene.h"
#include "platform/tween/color_target.h"
#include "platform/tween/tween_engine.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/value_tweens.h"

namespace rb {

// The strings match the member names; a new authored field needs its own entry here to be
// described.
void TweenAnimation::Describe(TypeBuilder<TweenAnimation>& t) {
  t.Field("_type", &TweenAnimation::_type)
      .Field("_endValue", &TweenAnimation::_endValue)
      .Field("_endColor", &TweenAnimation::_endColor)
      .Field("_endAlpha", &TweenAnimation::_endAlpha)
      .Field("_duration", &TweenAnimation::_duration)
      .Field("_delay", &TweenAnimation::_delay)
      .Field("_ease", &TweenAnimation::_ease)
      .Field("_loops", &TweenAnimation::_loops)
      .Field("_loopType", &TweenAnimation::_loopType)
      .Field("_autoPlay", &TweenAnimation::_autoPlay)
      .Field("_isRelative", &TweenAnimation::_isRelative)
      .Field("_ignoreTimeScale", &TweenAnimation::_ignoreTimeScale)
      .Field("_vibrato", &TweenAnimation::_vibrato)
      .Field("_elasticity", &TweenAnimation::_elasticity)
      .Field("_randomness", &TweenAnimation::_randomness)
      .Field("_id", &TweenAnimation::_id);
}

void TweenAnimation::Start() {
  // Tweens are made playing, so one without _autoPlay is stopped before it has moved anything.
  if (EnsureTween() && !_autoPlay) _tween.Pause();
}

// The tween is built from the fields as they are now; later changes to _endValue or _duration have
// no effect until another is made.
bool TweenAnimation::EnsureTween() {
  if (_tween.IsActive()) return true;
  // Checked first because the transform tweens assert that an engine exists.
  if (!TweenEngine::Of(scene())) {
    Log::Error("TweenAnimation on \"" + gameObject().name + "\": the scene has no tween engine");
    return false;
  }
  Transform& t = transform();
  TweenHandle h;
  switch (_type) {
    case TweenAnimationType::Move: h = DoMove(t, _endValue, _duration); break;
    case TweenAnimationType::LocalMove: h = DoLocalMove(t, _endValue, _duration); break;
    // No mode is passed, so authored rotations take the shortest way and an end of 720 from 0 does
    // not spin.
    case TweenAnimationType::Rotate: h = DoRotate(t, _endValue.z, _duration); break;
    case TweenAnimationType::LocalRotate: h = DoLocalRotate(t, _endValue.z, _duration); break;
    case TweenAnimationType::Scale: h = DoScale(t, _endValue, _duration); break;
    case TweenAnimationType::PunchPosition: h = DoPunchPosition(t, _endValue, _duration, _vibrato, _elasticity); break;
    case TweenAnimationType::PunchScale: h = DoPunchScale(t, _endValue, _duration, _vibrato, _elasticity); break;
    case TweenAnimationType::ShakePosition: {
      const TweenEngine* tweens = TweenEngine::Of(scene());
      // Scales the strength once, when the tween is made: a share of 0.5 turns 10 into 5, and
      // changing the share later leaves this tween as it is.
      const float share = tweens ? tweens->shakeShare : 1.0f;
      h = DoShakePosition(t, _endValue * share, _duration, _vibrato, _randomness);
      break;
    }
    case TweenAnimationType::Fade:
    case TweenAnimationType::Color: {
      auto* target = gameObject().GetComponent<IColorTarget>();
      if (!target) {
        Log::Error("TweenAnimation on \"" + gameObject().name + "\": a " + EnumName(_type) +
                   " animation needs a sprite, image or text on the same object");
        // Leaves before _tween is assigned, so a later call tries again and can succeed once a
        // target has been added.
        return false;
      }
      TweenEngine& engine = *TweenEngine::Of(scene());
      h = _type == TweenAnimationType::Fade ? DoFade(engine, *target, _endAlpha, _duration)
                                            : DoColor(engine, *target, _endColor, _duration);
      // The tween holds the target raw, so it must die with that component.
      if (auto* owner = dynamic_cast<Component*>(target)) h.SetLink(*owner);
      break;
    }
  }
  // Auto-kill is off so that a completed tween stays available to restart, rewind or renew.
  h.SetDelay(_delay).SetEase(_ease).SetLoops(_loops, _loopType).SetRelative(_isRelative)
      .SetUpdate(_ignoreTimeScale).SetAutoKill(false).SetId(_id);
  _tween = h;
  // The link made by the builders covers the object; this ties the tween to the component as well,
  // which may go first.
  bag() += h.AsSubscription();
  // Judged once, from the components present when the tween is made.
  if (_loops < 0 && OnlyDrawnBelow(gameObject())) TweenEngine::Of(scene())->MakeAmbient(h);
  return true;
}

namespace {
// False as soon as something below does more than draw; `draws` says whether anything draws.
bool OnlyDrawnFrom(const GameObject& object, bool& draws) {
  for (const auto& c : object.components()) {
    // A single component that does more than draw rules out the whole tree, so the walk stops
    // there.
    if (!c->OnlyDrawn()) return false;
    // A TweenAnimation passes the OnlyDrawn test but puts nothing on screen, so it does not count
    // as something that draws.
    draws = draws || !dynamic_cast<const TweenAnimation*>(c.get());
  }
  // The same flag goes down the tree, so a drawing component at any depth is enough.
  for (const Transform* child : object.transform().children())
    if (!OnlyDrawnFrom(child->gameObject(), draws)) return false;
  return true;
}
}  // namespace

bool TweenAnimation::OnlyDrawnBelow(const GameObject& root) {
  // Something must draw: a bare animated object may be read by whoever made it.
  bool draws = false;
  return OnlyDrawnFrom(root, draws) && draws;
}

// Also works before Start or after DoKill, as the tween is made on the spot.
void TweenAnimation::DoRestart() {
  if (EnsureTween()) _tween.Restart();
}

void TweenAnimation::DoPlay() {
  if (EnsureTween()) _tween.Play();
}

// For an object moved to a new place and used again, a Move then runs from that place to
// _endValue. A live tween is renewed rather than built again, so it keeps the settings it was made
// with.
void TweenAnimation::Replay() {
  if (_tween.IsActive()) {
    _tween.Renew();
    // A new shake takes the next seed of the series, as making it again would.
    if (_type == TweenAnimationType::ShakePosition)
      if (TweenEngine* tweens = TweenEngine::Of(scene())) _tween.SetSeed(tweens->NextSeed());
  } else if (!EnsureTween()) {
    return;
  }
  // Both ways here leave the tween playing, whatever it was doing before, so the pause comes last.
  if (!_autoPlay) _tween.Pause();
}

// Makes no tween, since there would be nothing to pause.
void TweenAnimation::DoPause() { _tween.Pause(); }

void TweenAnimation::DoRewind() {
  if (EnsureTween()) _tween.Rewind();
}

// The component stays usable: the next play, restart or rewind builds a new tween that starts from
// the object's state at that time.
void TweenAnimation::DoKill() { _tween.Kill(); }

// Counts the animations whose id matched, including those where the call had no effect, such as a
// Fade with no colour target.
template <typename F>
int TweenAnimation::ForEach(GameObject& root, std::string_view id, F f) {
  int n = 0;
  for (TweenAnimation* a : root.GetComponentsInChildren<TweenAnimation>()) {
    if (!id.empty() && a->_id != id) continue;
    f(*a);
    ++n;
  }
  return n;
}

int TweenAnimation::RestartById(GameObject& root, std::string_view id) {
  return ForEach(root, id, [](TweenAnimation& a) { a.DoRestart(); });
}
int TweenAnimation::PlayById(GameObject& root, std::string_view id) {
  return ForEach(root, id, [](TweenAnimation& a) { a.DoPlay(); });
}
int TweenAnimation::PauseById(GameObject& root, std::string_view id) {
  return ForEach(root, id, [](TweenAnimation& a) { a.DoPause(); });
}
int TweenAnimation::RewindById(GameObject& root, std::string_view id) {
  return ForEach(root, id, [](TweenAnimation& a) { a.DoRewind(); });
}
// Animations that have no live tween are counted too, so the result is not the number of tweens
// ended.
int TweenAnimation::KillById(GameObject& root, std::string_view id) {
  return ForEach(root, id, [](TweenAnimation& a) { a.DoKill(); });
}

}  // namespace rb
