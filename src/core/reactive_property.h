#pragma once

#include <cassert>
#include <concepts>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/subscription.h"

namespace rb {

// A value that tells its subscribers when it changes. A new subscriber is called
// at once with the current value, then after every change.
//
// Each change is delivered to a snapshot of the subscribers taken at the change:
// one added meanwhile is not called for it (it got the current value on
// subscribing), one disposed before it is reached is not called. A change made by
// a handler is queued: the current value finishes reaching its snapshot, then the
// new value is delivered, so every subscriber sees the changes in order (Value()
// already reads the newest one meanwhile). A destroyed property notifies nobody.
template <class T>
class ReactiveProperty {
 public:
  using Handler = std::function<void(const T&)>;

  ReactiveProperty() requires std::default_initializable<T> : ReactiveProperty(T{}) {}
  explicit ReactiveProperty(T initial) : _value(std::move(initial)), _state(std::make_shared<State>()) {}
  ReactiveProperty(const ReactiveProperty&) = delete;
  ReactiveProperty& operator=(const ReactiveProperty&) = delete;
  ~ReactiveProperty() {
    for (auto& slot : _state->slots) slot->alive = false;
    _state->slots.clear();
    _state->pending.clear();
  }

  const T& Value() const { return _value; }

  // An equal value changes nothing and notifies nobody.
  void SetValue(T value) {
    if (_value == value) return;
    _value = std::move(value);
    Notify();
  }

  // Notifies even when the value is unchanged (a "changed in place" nudge).
  void SetValueAndForceNotify(T value) {
    _value = std::move(value);
    Notify();
  }

  Subscription Subscribe(Handler handler) {
    assert(handler && "Subscribe needs a handler");
    if (!handler) return {};
    auto slot = std::make_shared<Slot>(Slot{std::move(handler), true});
    _state->slots.push_back(slot);
    std::weak_ptr<State> weakState = _state;
    std::weak_ptr<Slot> weakSlot = slot;
    Subscription subscription([weakState, weakSlot] {
      auto slot = weakSlot.lock();
      if (!slot) return;
      slot->alive = false;
      if (auto state = weakState.lock()) std::erase(state->slots, slot);
    });
    // A copy: the handler may set the property while it holds the reference.
    T current = _value;
    slot->handler(current);
    return subscription;
  }

  std::size_t Count() const { return _state->slots.size(); }

 private:
  struct Slot {
    Handler handler;
    bool alive;
  };
  using SlotList = std::vector<std::shared_ptr<Slot>>;
  struct Change {
    T value;
    SlotList slots;
  };
  struct State {
    SlotList slots;
    std::deque<Change> pending;
    bool delivering = false;
  };

  void Notify() {
    // Only the local state is touched from here on: a handler may destroy the property.
    auto state = _state;
    state->pending.push_back(Change{_value, state->slots});
    if (state->delivering) return;
    state->delivering = true;
    struct Reset {
      State& state;
      ~Reset() {
        state.delivering = false;
        state.pending.clear();
      }
    } reset{*state};
    while (!state->pending.empty()) {
      Change change = std::move(state->pending.front());
      state->pending.pop_front();
      for (auto& slot : change.slots)
        if (slot->alive) slot->handler(change.value);
    }
  }

  T _value;
  std::shared_ptr<State> _state;
};

using IntReactiveProperty = ReactiveProperty<int>;
using BoolReactiveProperty = ReactiveProperty<bool>;
using FloatReactiveProperty = ReactiveProperty<float>;
using StringReactiveProperty = ReactiveProperty<std::string>;

}  // namespace rb
