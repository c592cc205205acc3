#pragma once

#include <cassert>
#include <concepts>
#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/signal.h"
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
  explicit ReactiveProperty(T initial) : _value(std::move(initial)) {}
  ReactiveProperty(const ReactiveProperty&) = delete;
  ReactiveProperty& operator=(const ReactiveProperty&) = delete;
  ~ReactiveProperty() {
    if (_delivery) _delivery->destroyed = true;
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
    // A copy: the handler may set the property while it holds the reference.
    T current = _value;
    return _changed.ConnectAndCall(std::move(handler), current);
  }

  std::size_t Count() const { return _changed.Count(); }

 private:
  using Changed = Signal<const T&>;
  struct Change {
    T value;
    typename Changed::Snapshot subscribers;
  };
  // Lives on the stack of the outermost Notify; the destructor tells it to stop.
  struct Delivery {
    ReactiveProperty& property;
    bool destroyed = false;
    ~Delivery() {
      if (destroyed) return;
      property._delivery = nullptr;
      property._pending.clear();
    }
  };

  void Notify() {
    if (_delivery) {
      _pending.push_back(Change{_value, _changed.TakeSnapshot()});
      return;
    }
    Delivery delivery{*this};
    _delivery = &delivery;
    // A copy, as each queued change is: handlers may set the property meanwhile.
    T value = _value;
    _changed.Emit(value);
    for (std::size_t next = 0; !delivery.destroyed && next < _pending.size(); ++next) {
      Change change = std::move(_pending[next]);
      _changed.EmitTo(change.subscribers, change.value);
    }
  }

  T _value;
  Changed _changed;
  std::vector<Change> _pending;  // changes made by handlers, oldest first
  Delivery* _delivery = nullptr;
};

using IntReactiveProperty = ReactiveProperty<int>;
using BoolReactiveProperty = ReactiveProperty<bool>;
using FloatReactiveProperty = ReactiveProperty<float>;
using StringReactiveProperty = ReactiveProperty<std::string>;

}  // namespace rb
