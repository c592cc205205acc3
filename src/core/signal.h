#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/subscription.h"

namespace rb {

// A list of callbacks called in connection order. Emitting works on a snapshot:
// a callback connected during an emit is not called by that emit, and one
// disconnected before it is reached is not called. The returned subscription may
// outlive the signal.
template <typename... Args>
class Signal {
 public:
  using Callback = std::function<void(Args...)>;

  Signal() : _state(std::make_shared<State>()) {}
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;

  Subscription Connect(Callback callback) {
    auto slot = std::make_shared<Slot>(Slot{std::move(callback), true});
    _state->slots.push_back(slot);
    std::weak_ptr<State> weakState = _state;
    std::weak_ptr<Slot> weakSlot = slot;
    return Subscription([weakState, weakSlot] {
      auto slot = weakSlot.lock();
      if (!slot) return;
      slot->alive = false;
      if (auto state = weakState.lock()) {
        std::erase(state->slots, slot);
      }
    });
  }

  void Emit(Args... args) const {
    auto snapshot = _state->slots;
    for (auto& slot : snapshot) {
      if (slot->alive) slot->callback(args...);
    }
  }

  std::size_t Count() const { return _state->slots.size(); }

 private:
  struct Slot {
    Callback callback;
    bool alive;
  };
  struct State {
    std::vector<std::shared_ptr<Slot>> slots;
  };
  std::shared_ptr<State> _state;
};

}  // namespace rb
