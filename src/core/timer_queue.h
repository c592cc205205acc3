#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "core/subscription.h"

namespace rb {

// Delayed and repeating callbacks on one clock (seconds). The engine owns one on
// scaled game time and one on real time; put the subscriptions in a component's
// bag so nothing fires for a dead object. Disposing a subscription cancels.
//
// Callbacks fire only inside Advance, in due-time order, ties in creation order,
// with Now() already at the end of the step. A timer made inside a callback waits
// for the next Advance even if its due time is already reached, so a step always
// ends. Due times within a nanosecond count as reached, so adding up 1/60 s
// frames fires a 1 s timer on frame 60, not 61.
class TimerQueue {
 public:
  TimerQueue();
  ~TimerQueue();
  TimerQueue(const TimerQueue&) = delete;
  TimerQueue& operator=(const TimerQueue&) = delete;

  // Once, when `seconds` (0 or more) have passed.
  Subscription After(double seconds, std::function<void()> callback);
  // Every `period` seconds (must be positive), first one period from now. An
  // Advance spanning several periods ticks once for each, in order.
  Subscription Every(double period, std::function<void()> callback);
  // Once, in the next Advance (never in the one running now).
  Subscription NextFrame(std::function<void()> callback);

  // Moves the clock on by dt seconds (0 or more) and fires what is due. Not
  // re-entrant: a callback must not advance its own queue.
  void Advance(double dt);
  double Now() const { return _state->now; }
  // Whether a timer due at `due` (a Now() plus a delay) would have fired by now: code
  // that only waits out a delay checks this instead of scheduling a timer each time.
  bool Reached(double due) const;
  // Cancels every timer; the clock keeps its time.
  void Clear();
  // Timers still to fire (a repeating one counts while it lives).
  std::size_t Count() const;
  // Seconds on this clock until the next timer is due (0 when one already is);
  // infinity when none waits. An idle loop sleeps this long at most.
  double TimeToNext() const;

 private:
  struct Timer : std::enable_shared_from_this<Timer> {
    double due = 0;
    double period = 0;  // 0: fires once
    std::uint64_t order = 0;
    std::function<void()> callback;
    bool alive = true;
    // Counts the timer's reuses: a subscription of an earlier use cancels nothing.
    std::uint64_t generation = 0;
  };
  using Key = std::pair<double, std::uint64_t>;  // (due, creation order)
  using Queue = std::map<Key, std::shared_ptr<Timer>>;
  struct State {
    Queue queue;
    std::vector<std::shared_ptr<Timer>> madeDuringAdvance;  // join the queue when it ends
    std::shared_ptr<Timer> running;
    // Ended timers and emptied queue nodes, taken again by later timers: scheduling in
    // play makes nothing new once the level has had its busiest moment.
    std::vector<std::shared_ptr<Timer>> freeTimers;
    std::vector<Queue::node_type> freeNodes;
    double now = 0;
    std::uint64_t nextOrder = 0;
    bool advancing = false;
  };

  Subscription Schedule(double due, double period, std::function<void()> callback);
  static void Enqueue(State& state, const std::shared_ptr<Timer>& timer);
  // The node goes back to the free list, emptied.
  static void FreeNode(State& state, Queue::node_type node);
  // The timer has ended and is out of every list: it may be used again.
  static void Release(State& state, const std::shared_ptr<Timer>& timer);
  static void Cancel(State& state, const std::shared_ptr<Timer>& timer);
  // A subscription's undo: the timer, if still in the use it was made for.
  static void CancelUse(void* state, void* timer, std::uint64_t generation);

  std::shared_ptr<State> _state;
};

}  // namespace rb
