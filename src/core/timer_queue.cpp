#include "core/timer_queue.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

namespace rb {

namespace {
constexpr double kDueTolerance = 1e-9;  // seconds; absorbs rounding of summed frame times
}

TimerQueue::TimerQueue() : _state(std::make_shared<State>()) {}

TimerQueue::~TimerQueue() { Clear(); }

bool TimerQueue::Reached(double due) const { return due <= _state->now + kDueTolerance; }

Subscription TimerQueue::After(double seconds, std::function<void()> callback) {
  assert(seconds >= 0 && "After needs a delay of 0 or more seconds");
  if (!(seconds > 0)) seconds = 0;
  return Schedule(_state->now + seconds, 0, std::move(callback));
}

Subscription TimerQueue::Every(double period, std::function<void()> callback) {
  assert(period > 0 && "Every needs a positive period in seconds");
  if (!(period > 0)) return {};
  return Schedule(_state->now + period, period, std::move(callback));
}

Subscription TimerQueue::NextFrame(std::function<void()> callback) {
  return Schedule(_state->now, 0, std::move(callback));
}

Subscription TimerQueue::Schedule(double due, double period, std::function<void()> callback) {
  assert(callback && "a timer needs a callback");
  if (!callback) return {};
  auto timer = std::make_shared<Timer>(Timer{due, period, _state->nextOrder++, std::move(callback)});
  if (_state->advancing) {
    _state->madeDuringAdvance.push_back(timer);
  } else {
    _state->queue.emplace(Key{timer->due, timer->order}, timer);
  }
  std::weak_ptr<State> weakState = _state;
  std::weak_ptr<Timer> weakTimer = timer;
  return Subscription([weakState, weakTimer] {
    auto timer = weakTimer.lock();
    if (!timer) return;
    if (auto state = weakState.lock()) Cancel(*state, timer);
  });
}

void TimerQueue::Cancel(State& state, const std::shared_ptr<Timer>& timer) {
  if (!timer->alive) return;
  timer->alive = false;
  if (auto it = state.queue.find(Key{timer->due, timer->order}); it != state.queue.end() && it->second == timer)
    state.queue.erase(it);
  std::erase(state.madeDuringAdvance, timer);
  // A running callback is released by Advance once it returns.
  if (state.running != timer) timer->callback = nullptr;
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
  struct Finish {
    State& state;
    ~Finish() {
      state.running = nullptr;
      state.advancing = false;
      for (auto& timer : state.madeDuringAdvance) state.queue.emplace(Key{timer->due, timer->order}, timer);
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
      timer->due += timer->period;
      node.key() = Key{timer->due, timer->order};
      state->queue.insert(std::move(node));
    } else {
      timer->alive = false;
      timer->callback = nullptr;
    }
  }
}

void TimerQueue::Clear() {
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
  bool runningStays = running && running->alive && running->period > 0;
  return _state->queue.size() + _state->madeDuringAdvance.size() + (runningStays ? 1 : 0);
}

double TimerQueue::TimeToNext() const {
  const State& state = *_state;
  if (!state.madeDuringAdvance.empty()) return 0;
  if (state.queue.empty()) return std::numeric_limits<double>::infinity();
  return std::max(0.0, state.queue.begin()->first.first - state.now - kDueTolerance);
}

}  // namespace rb
