#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "core/signal.h"
#include "platform/anim/skeleton_data.h"

namespace rb {

// The one animation track of a skeleton: what plays now, what is queued after it,
// and how far it has played. Times in seconds of (scaled) game time.
//
// Inside Update, in time order: onEvent for each event passed (an event at 0
// fires as the animation starts and at the start of every loop), onComplete at the
// end of every loop of a looping animation and once at the end of a non-looping
// one (which then holds its last pose). A listener may set a new animation: the
// rest of that Update's time is dropped and the new one starts on the next.
class AnimationState {
 public:
  // Replaces what plays, starting at 0, and clears the queue.
  void SetAnimation(const SkeletonAnimationClip& clip, bool loop);
  // Queues a clip. delay > 0: seconds after the previous entry starts; delay <= 0:
  // after the previous entry plays through once, plus delay. With nothing playing
  // it starts after max(delay, 0).
  void AddAnimation(const SkeletonAnimationClip& clip, bool loop, float delay);
  // Stops and forgets everything (the skeleton goes back to its setup pose).
  void Clear();

  void Update(double dt);

  const SkeletonAnimationClip* current() const { return _current.clip; }
  bool loop() const { return _current.loop; }
  // Seconds since the current animation started.
  double trackTime() const { return _current.time; }
  // Where in the clip the pose is: looping wraps, non-looping holds the end.
  float ClipTime() const;

  Signal<const AnimationEvent&> onEvent;
  Signal<const std::string&> onComplete;  // the clip's name

 private:
  struct Entry {
    const SkeletonAnimationClip* clip = nullptr;
    bool loop = false;
    float delay = 0;
    double time = 0;
    bool fresh = true;  // nothing played yet: events at 0 still due
  };
  // Plays the current entry from its time to `to`; false when a listener replaced it.
  bool PlayTo(double to);
  double SwitchTime(const Entry& next) const;

  Entry _current;
  std::deque<Entry> _queue;
  double _idleTime = 0;  // waiting with nothing playing
  std::uint64_t _generation = 0;
};

}  // namespace rb
