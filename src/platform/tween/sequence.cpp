/*
 * Plays child tweens and callbacks as entries on a single timeline. Tweens are added through
 * Place, which takes the child over and stretches the sequence's duration to cover it. Apply,
 * reached from the base Tween's Goto, turns eased progress into a time on that timeline and moves
 * the due children there with their own Goto. FinishLoop and OnRewind reset the entries between
 * loops. SequenceHandle forwards the building calls and does nothing once its sequence is gone.
 */
#include "platform/tween/sequence.h"

#include "platform/tween/tween_blocks.h"

#include <algorithm>

namespace rb {

// Delay plus play time: a 1 s child with 3 loops and a 0.5 s delay spans 3.5 s.
double Sequence::SpanOf(const Tween& t) {
  // An endless child counts one loop: the sequence cannot wait for it.
  double full = t.FullDuration();
  return t._delay + (full < 0 ? t.duration() : full);
}

void Sequence::Place(double start, std::shared_ptr<Tween> tween) {
  // A sequence placed in itself would own itself and call its own Goto without end.
  if (!tween || tween->IsKilled() || tween.get() == this) return;
  tween->_inSequence = true;
  tween->_delayLeft = 0;
  tween->_autoKill = false;  // the sequence replays it on every loop and restart
  // Inserted tweens set this too, so a Join after an Insert starts with the inserted tween.
  _lastStart = start;
  // A child that ends early leaves the length alone: 1 s inserted at 0.5 into a 2 s sequence keeps
  // it at 2 s.
  _duration = std::max(_duration, start + SpanOf(*tween));
  _entries.push_back(Entry{start, std::move(tween), nullptr, false});
}

void Sequence::Append(std::shared_ptr<Tween> tween) { Place(_duration, std::move(tween)); }

void Sequence::Join(std::shared_ptr<Tween> tween) { Place(_lastStart, std::move(tween)); }

void Sequence::Insert(double seconds, std::shared_ptr<Tween> tween) { Place(std::max(0.0, seconds), std::move(tween)); }

void Sequence::AppendInterval(double seconds) {
  // _lastStart stays, so a Join after an interval still lines up with the entry before the gap.
  if (seconds > 0) _duration += seconds;
}

void Sequence::AppendCallback(std::function<void()> callback) {
  _lastStart = _duration;
  _entries.push_back(Entry{_duration, nullptr, std::move(callback), false});
}

void Sequence::OnRewind() {
  // Latest first, so a target tweened twice ends on its first tween's start.
  for (auto it = _entries.rbegin(); it != _entries.rend(); ++it) {
    it->fired = false;
    if (it->tween && !it->tween->IsKilled() && it->tween->LinkAlive()) it->tween->Rewind();
  }
  _loop = 0;
}

void Sequence::FinishLoop() {
  // Everything of the loop that ended gets its end, then the timeline starts over.
  Apply(1.0f, _loop);
  // OnRewind sets _loop to 0, so the count is kept aside for Apply's catch-up loop.
  int loop = _loop;
  OnRewind();
  _loop = loop;
}

void Sequence::Apply(float eased, int loop) {
  // One long step can pass several loops: going from loop 0 to loop 2 plays FinishLoop twice
  // before the new time is applied.
  while (_loop < loop) {
    FinishLoop();
    ++_loop;
  }
  double t = static_cast<double>(eased) * _duration;
  for (std::size_t i = 0; i < _entries.size(); ++i) {
    Entry& e = _entries[i];
    if (e.start > t + 1e-9) continue;
    if (e.callback) {
      if (!e.fired) {
        e.fired = true;
        e.callback();
        if (_killed) return;
      }
      continue;
    }
    Tween* child = e.tween.get();
    if (!child || child->IsKilled() || child->IsComplete()) continue;
    if (!child->LinkAlive()) {
      child->Kill();
      continue;
    }
    // The child's own clock: at t = 3, a child starting at 2 with a 0.5 s delay is at 0.5.
    double local = t - e.start - child->_delay;
    if (local < 0) continue;
    double full = child->FullDuration();
    // The cap lands a finite child exactly on its end, even when the step overshoots it.
    child->Goto(full < 0 ? local : std::min(local, full));
    if (_killed) return;
  }
}

SequenceHandle& SequenceHandle::Append(const TweenHandle& tween) {
  if (auto s = _sequence.lock()) s->Append(tween.Lock());
  return *this;
}
SequenceHandle& SequenceHandle::Join(const TweenHandle& tween) {
  if (auto s = _sequence.lock()) s->Join(tween.Lock());
  return *this;
}
SequenceHandle& SequenceHandle::Insert(double seconds, const TweenHandle& tween) {
  if (auto s = _sequence.lock()) s->Insert(seconds, tween.Lock());
  return *this;
}
SequenceHandle& SequenceHandle::AppendInterval(double seconds) {
  if (auto s = _sequence.lock()) s->AppendInterval(seconds);
  return *this;
}
SequenceHandle& SequenceHandle::AppendCallback(std::function<void()> callback) {
  if (auto s = _sequence.lock()) s->AppendCallback(std::move(callback));
  return *this;
}

// Add entries before the engine next advances it: while the duration is 0, a finite sequence
// completes on its first Goto.
SequenceHandle DoSequence(TweenEngine& engine) {
  auto sequence = MakeTween<Sequence>();
  engine.Add(sequence);
  return SequenceHandle(sequence);
}

}  // namespace rb
