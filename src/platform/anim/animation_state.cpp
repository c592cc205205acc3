/*
 * Keeps the time of one current clip and a queue behind it, and turns time steps into event and
 * completion signals. Update cuts a step where the next entry is due, PlayTo plays up to that cut,
 * and the time left goes to the next entry. Listeners run inside PlayTo and may call SetAnimation
 * or Clear; both raise _generation, which is how PlayTo notices and Update gives up the step.
 * Clips are held by pointer and must outlive their use here.
 */
#include "platform/anim/animation_state.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace rb {
namespace {
// Adding up 1/60 s frames must reach a 1 s loop end on frame 60, not 61.
constexpr double kEpsilon = 1e-9;
}  // namespace

void AnimationState::SetAnimation(const SkeletonAnimationClip& clip, bool loop) {
  ++_generation;
  _queue.clear();
  _current = Entry{&clip, loop, 0, 0, true};
}

void AnimationState::AddAnimation(const SkeletonAnimationClip& clip, bool loop, float delay) {
  // Only the first entry queued on an empty track restarts the idle clock; later ones must not
  // lengthen a wait already running.
  if (!_current.clip && _queue.empty()) _idleTime = 0;
  _queue.push_back(Entry{&clip, loop, delay, 0, true});
}

void AnimationState::Clear() {
  ++_generation;
  _queue.clear();
  _current = {};
}

float AnimationState::ClipTime() const {
  if (!_current.clip) return 0;
  double d = _current.clip->duration;
  if (d <= 0) return 0;
  if (!_current.loop) return static_cast<float>(std::min(_current.time, d));
  // A time just short of the loop end wraps to the start: with d = 1, 0.9999999999 leaves a tiny
  // negative value, which max turns into 0.
  double t = std::fmod(_current.time + kEpsilon, d) - kEpsilon;
  return static_cast<float>(std::max(t, 0.0));
}

double AnimationState::SwitchTime(const Entry& next) const {
  if (next.delay > 0) return next.delay;
  double d = _current.clip ? _current.clip->duration : 0;
  // After a 2 s clip, delay 0 switches at 2 and delay -0.5 at 1.5.
  return std::max(0.0, d + next.delay);
}

void AnimationState::Update(double dt) {
  if (dt <= 0) return;
  if (!_current.clip) {
    if (_queue.empty()) return;
    _idleTime += dt;
    double wait = std::max(0.0f, _queue.front().delay);
    if (_idleTime + kEpsilon < wait) return;
    // Only the time beyond the wait is played: 0.4 s idle plus a 0.2 s step against a wait of 0.5
    // starts the clip 0.1 s in.
    dt = _idleTime - wait;
    _current = _queue.front();
    _queue.pop_front();
  }
  double remaining = dt;
  while (_current.clip) {
    double target = _current.time + remaining;
    double switchAt = _queue.empty() ? std::numeric_limits<double>::infinity() : SwitchTime(_queue.front());
    double stop = std::min(target, switchAt);
    if (!PlayTo(stop)) return;
    remaining = target - stop;
    if (_queue.empty() || stop + kEpsilon < switchAt) return;
    _current = _queue.front();
    _queue.pop_front();
  }
}

bool AnimationState::PlayTo(double to) {
  Entry& e = _current;
  const SkeletonAnimationClip& clip = *e.clip;
  std::uint64_t generation = _generation;
  // e refers to _current, so after a replacement it already describes the new entry; test this
  // after each Emit, before touching anything else. Queueing does not raise _generation, so
  // AddAnimation from a listener lets the pass go on.
  auto replaced = [&] { return _generation != generation; };
  double from = e.time;
  bool fresh = e.fresh;
  e.fresh = false;
  // Time moves before the signals, so a listener reading trackTime() sees the end of the step, not
  // the event's own time.
  e.time = std::max(to, from);
  if (to <= from && !fresh) return true;
  double d = clip.duration;
  // A clip without length: its events and completion once, as it starts.
  if (d <= 0) {
    if (!fresh) return true;
    for (const AnimationEvent& ev : clip.events) {
      onEvent.Emit(ev);
      if (replaced()) return false;
    }
    onComplete.Emit(clip.name);
    return !replaced();
  }
  // With d = 1, going from 0.9 to 2.1 covers passes 0 to 2: an event at 0.5 fires once, at 1.5,
  // and completions fire at 1 and 2.
  int firstLoop = static_cast<int>(std::floor((from + kEpsilon) / d));
  int lastLoop = static_cast<int>(std::floor((to + kEpsilon) / d));
  if (!e.loop) {
    // A non-looping clip has one pass; past its end there is nothing more.
    if (from + kEpsilon >= d && !fresh) return true;
    firstLoop = 0;
    lastLoop = 0;
  }
  for (int loop = firstLoop; loop <= lastLoop; ++loop) {
    double start = loop * d;
    for (const AnimationEvent& ev : clip.events) {
      double at = start + ev.time;
      // The range leaves out its start and includes its end, so an event on the edge between two
      // steps fires once; fresh lets in those at 0.
      bool passed = (at > from + kEpsilon || (fresh && at <= kEpsilon)) && at <= to + kEpsilon;
      if (!passed) continue;
      onEvent.Emit(ev);
      if (replaced()) return false;
    }
    double end = start + d;
    if (end > from + kEpsilon && end <= to + kEpsilon) {
      onComplete.Emit(clip.name);
      if (replaced()) return false;
    }
  }
  return true;
}

}  // namespace rb
