/*
 * Schedules callbacks on a clock that moves only in Advance. Schedule takes a Timer from the free
 * list or makes one, then puts it in the map ordered by due time and creation order, or in
 * madeDuringAdvance while an Advance runs. Advance extracts the earliest entry, calls it, then
 * puts a repeating timer back or releases a finished one for reuse. The state is shared so that
 * Advance can finish after a callback destroys the queue; subscriptions hold it only weakly.
 */
#include "core/timer_queue.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

namespace rb {

namespace {
constexpr double kDueTolerance = 1e-9;  // seconds; absorbs rounding of summed frame times
// Timers a scene's clock usually has waiting at once, made with the queue.
constexpr std::size_t kTimersAhead = 32;
}  // namespace

TimerQueue::TimerQueue() : _state(std::make_shared<State>()) {
  State& state = *_state;
  state.freeTimers.reserve(kTimersAhead);
  state.freeNodes.reserve(kTimersAhead);
  for (std::size_t i = 0; i < kTimersAhead; ++i) {
    state.freeTimers.push_back(std::make_shared<Timer>());
    // Made in the still empty queue, then taken out: only the node is wanted.
    FreeNode(state, state.queue.extract(state.queue.emplace(Key{0.0, i}, nullptr).first));
  }
}

TimerQueue::~TimerQueue() { Clear(); }

bool TimerQueue::Reached(double due) const { return due <= _state->now + kDueTolerance; }

Subscription TimerQueue::After(double seconds, std::function<void()> callback) {
  assert(seconds >= 0 && "After needs a delay of 0 or more seconds");
  // Negated so that NaN becomes 0 too: a NaN key would break the map's ordering.
  if (!(seconds > 0)) seconds = 0;
  return Schedule(_state->now + seconds, 0, std::move(callback));
}

Subscription TimerQueue::Every(double period, std::function<void()> callback) {
  assert(period > 0 && "Every needs a positive period in seconds");
  // A period of 0 would never move the due time on, so the loop in Advance would not end.
  if (!(period > 0)) return {};
  return Schedule(_state->now + period, period, std::move(callback));
}

Subscription TimerQueue::NextFrame(std::function<void()> callback) {
  return Schedule(_state->now, 0, std::move(callback));
}

Subscription TimerQueue::Schedule(double due, double period, std::function<void()> callback) {
  assert(callback && "a timer needs a callback");
  if (!callback) return {};
  State& state = *_state;
  std::shared_ptr<Timer> timer;
  if (state.freeTimers.empty()) {
    timer = std::make_shared<Timer>();
  } else {
    timer = std::move(state.freeTimers.back());
    state.freeTimers.pop_back();
  }
  timer->due = due;
  timer->period = period;
  timer->order = state.nextOrder++;
  timer->callback = std::move(callback);
  timer->alive = true;
  if (state.advancing) state.madeDuringAdvance.push_back(timer);
  else Enqueue(state, timer);
  // The state keeps every timer it made until it goes, so the raw timer is safe while it lives.
  return Subscription(std::weak_ptr<State>(_state), &CancelUse, timer.get(), timer->generation);
}

void TimerQueue::CancelUse(void* state, void* timer, std::uint64_t generation) {
  auto& used = *static_cast<Timer*>(timer);
  // Timers are reused, so a handle made for generation 3 must not cancel generation 4; Release
  // raises the number in between.
  if (used.generation == generation) Cancel(*static_cast<State*>(state), used.shared_from_this());
}

void TimerQueue::Enqueue(State& state, const std::shared_ptr<Timer>& timer) {
  const Key key{timer->due, timer->order};
  if (state.freeNodes.empty()) {
    state.queue.emplace(key, timer);
    return;
  }
  Queue::node_type node = std::move(state.freeNodes.back());
  state.freeNodes.pop_back();
  node.key() = key;
  node.mapped() = timer;
  state.queue.insert(std::move(node));
}

void TimerQueue::FreeNode(State& state, Queue::node_type node) {
  node.mapped() = nullptr;
  state.freeNodes.push_back(std::move(node));
}

void TimerQueue::Release(State& state, const std::shared_ptr<Timer>& timer) {
  timer->alive = false;
  // Captures destroyed here may dispose this timer's own subscription, which does nothing as alive
  // is already false, or schedule others, which cannot take this timer before it joins the free
  // list.
  timer->callback = nullptr;
  ++timer->generation;
  state.freeTimers.push_back(timer);
}

void TimerQueue::Cancel(State& state, const std::shared_ptr<Timer>& timer) {
  if (!timer->alive) return;
  timer->alive = false;
  // The key still finds the timer because due changes only while it is out of the map. Clear
  // empties the map first, so there the lookup finds nothing.
  if (auto it = state.queue.find(Key{timer->due, timer->order}); it != state.queue.end() && it->second == timer)
    FreeNode(state, state.queue.extract(it));
  std::erase(state.madeDuringAdvance, timer);
  // A running callback is released by Advance once it returns.
  if (state.running != timer) Release(state, timer);
}

void TimerQueue::Advance(double dt) {
  assert(!_state->advancing && "Advance called from a timer callback; schedule with NextFrame instead");
  assert(dt >= 0 && std::isfinite(dt) && "Advance needs a finite dt of 0 or more seconds");
  if (_state->advancing) return;
  if (!(dt > 0) || !std::isfinite(dt)) dt = 0;

  // Only the local state is used from here: a callback may destroy this queue.
  auto state = _state;
  state->now += dt;
  state->advancing = true;
  // Runs however Advance ends, even by an exception. Timers made by callbacks join the map only
  // here, so a callback that reschedules itself cannot loop within one step.
  struct Finish {
    State& state;
    ~Finish() {
      state.running = nullptr;
      state.advancing = false;
      for (auto& timer : state.madeDuringAdvance) Enqueue(state, timer);
      state.madeDuringAdvance.clear();
    }
  } finish{*state};

  while (!state->queue.empty()) {
    auto first = state->queue.begin();
    if (first->first.first > state->now + kDueTolerance) break;
    // Taken out whole: a repeating timer goes back in the same node, allocating nothing.
    auto node = state->queue.extract(first);
    auto timer = node.mapped();
    state->running = timer;
    timer->callback();
    state->running = nullptr;
    if (timer->alive && timer->period > 0) {
      // Counted from the old due time, not from now, so late frames add no drift. With a period of
      // 1 and one step from 0 to 3.5, it fires for 1, 2 and 3 and is left due at 4.
      timer->due += timer->period;
      node.key() = Key{timer->due, timer->order};
      state->queue.insert(std::move(node));
    } else {
      FreeNode(*state, std::move(node));
      Release(*state, timer);
    }
  }
}

void TimerQueue::Clear() {
  // Moved out first: releasing a callback may destroy captures that cancel other timers, which
  // would otherwise change the map being walked.
  auto queue = std::move(_state->queue);
  auto made = std::move(_state->madeDuringAdvance);
  _state->queue.clear();
  _state->madeDuringAdvance.clear();
  for (auto& [key, timer] : queue) Cancel(*_state, timer);
  for (auto& timer : made) Cancel(*_state, timer);
  if (auto running = _state->running) Cancel(*_state, running);
}

std::size_t TimerQueue::Count() const {
  const auto& running = _state->running;
  // Advance takes the running timer out of the map, so a repeating one has to be added separately.
  bool runningStays = running && running->alive && running->period > 0;
  return _state->queue.size() + _state->madeDuringAdvance.size() + (runningStays ? 1 : 0);
}

double TimerQueue::TimeToNext() const {
  const State& state = *_state;
  if (!state.madeDuringAdvance.empty()) return 0;
  if (state.queue.empty()) return std::numeric_limits<double>::infinity();
  // The tolerance is subtracted so that a timer Advance would already fire reports 0.
  return std::max(0.0, state.queue.begin()->first.first - state.now - kDueTolerance);
}

}  // namespace rb
