/*
 * Keeps the clock and life cycle of one tween. Advance uses up the delay and hands the rest to
 * Goto, which works out loop and progress, has the subclass Apply the eased value, then fires
 * update, step and completion callbacks in that order. Complete, Rewind and Renew move the same
 * state to the end, to the start or back to new. A callback may kill or rewind the tween it runs
 * in, so Goto checks _killed and _generation after each one.
 */
#include "platform/tween/tween.h"

#include <algorithm>
#include <cmath>

#include "platform/tween/tween_engine.h"

namespace rb {
namespace {
// Adding up 1/60 s frames must reach a 1 s end on frame 60, not 61.
constexpr double kEpsilon = 1e-9;
}  // namespace

void Tween::CatchUp() {
  if (_ambient && _engine) _engine->CatchUp(*this);
}

void Tween::Wake() {
  if (_parked && _engine) _engine->Wake(*this);
}

// A parked tween is outside the frame's run, so the engine has to be told of its death.
void Tween::Kill() {
  _killed = true;
  if (_parked && _engine) _engine->ParkedKilled();
}

// Three loops of 2 s give 6; a loop count of 0 is played as one loop.
double Tween::FullDuration() const { return _loops < 0 ? -1 : _duration * std::max(_loops, 1); }

// A tween with no link counts as alive; with both links set, losing either one ends it.
bool Tween::LinkAlive() const {
  if (_linkedObject) {
    GameObject* o = _linkObject.Get();
    if (!o || o->IsDestroyed()) return false;
  }
  if (_linkedComponent) {
    Component* c = _linkComponent.Get();
    if (!c || c->IsDestroyed()) return false;
  }
  return true;
}

float Tween::Eased(int loop, double progress) const {
  // A yoyo plays its odd loops backwards through the same curve.
  bool backwards = _loopType == LoopType::Yoyo && loop % 2 == 1;
  return EvaluateEase(_ease, static_cast<float>(backwards ? 1 - progress : progress));
}

void Tween::Advance(double dt) {
  if (_killed) return;
  // Paused and kept completed tweens die with their target too.
  if (!LinkAlive()) {
    Kill();
    return;
  }
  if (!_playing || _complete || dt <= 0) return;
  if (_delayLeft > 0) {
    _delayLeft -= dt;
    if (_delayLeft > kEpsilon) return;
    // Time left over from the delay is played at once: with 0.1 s of delay left, a 0.25 s step
    // moves the tween on by 0.15 s.
    dt = std::max(0.0, -_delayLeft);
    _delayLeft = 0;
  }
  Goto(_time + dt);
}

void Tween::Goto(double t) {
  // Taken before any callback can run, so a change of it later means the tween was rewound or
  // renewed meanwhile.
  std::uint64_t generation = _generation;
  if (!_started) {
    _started = true;
    Startup();
  }
  _time = t;
  int loops = _loops == 0 ? 1 : _loops;
  bool done = false;
  int loop = 0;
  double progress = 1;
  int reached = 0;  // loops fully played
  if (_duration <= 0) {
    // Nothing to interpolate: a finite tween ends at once, an endless one loops once a step.
    if (loops < 0) {
      loop = _completedLoops;
      reached = _completedLoops + 1;
    } else {
      done = true;
      loop = loops - 1;
      reached = loops;
    }
  } else {
    double n = (t + kEpsilon) / _duration;
    // Ending here keeps the last loop at progress 1: at t = 3 with three 1 s loops, loop is 2 and
    // not a fresh loop 3 at progress 0.
    if (loops > 0 && n >= loops) {
      done = true;
      loop = loops - 1;
      reached = loops;
    } else {
      loop = static_cast<int>(std::floor(n));
      // kEpsilon can round t up into a loop it has not quite reached, which would make the
      // progress slightly negative without the clamp.
      progress = std::clamp((t - loop * _duration) / _duration, 0.0, 1.0);
      reached = loop;
    }
  }
  Apply(Eased(loop, progress), loop);
  auto interrupted = [&] { return _killed || _generation != generation; };
  if (_onUpdate) _onUpdate();
  if (interrupted()) return;
  // A long step can end several loops, and each gets its own callback.
  while (_completedLoops < reached) {
    ++_completedLoops;
    if (_onStepComplete) _onStepComplete();
    if (interrupted()) return;
  }
  if (!done) return;
  // Set before the callback, so a rewind made inside it clears the flag and is not overwritten
  // afterwards.
  _complete = true;
  if (_onComplete) _onComplete();
  if (interrupted()) return;
  if (_autoKill) Kill();
}

void Tween::Complete() {
  if (_killed || _complete || !LinkAlive()) return;
  _delayLeft = 0;
  if (_loops >= 0) {
    Goto(FullDuration());
    return;
  }
  if (!_started) {
    _started = true;
    Startup();
  }
  int loop = _completedLoops;
  Apply(Eased(loop, 1), loop);
  _complete = true;
  if (_onComplete) _onComplete();
}

void Tween::Rewind() {
  ++_generation;
  OnRewind();
  // Before Startup there are no start values to put back, so an unstarted tween leaves its target
  // alone.
  if (_started && LinkAlive()) Apply(Eased(0, 0), 0);
  _time = 0;
  _delayLeft = _delay;
  _completedLoops = 0;
  _complete = false;
}

// Unlike Rewind this leaves the target where it is; clearing _started makes the next Goto read the
// start values from there.
void Tween::Renew() {
  ++_generation;
  _started = false;
  _playing = true;
  _time = 0;
  _delayLeft = _delay;
  _completedLoops = 0;
  _complete = false;
}

}  // namespace rb
