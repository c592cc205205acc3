#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "core/subscription.h"

namespace rb {

// The callbacks a hold button runs (press, down). Unlike a signal it can be
// cleared, so the ball can take a button over from whoever bound it before.
// Calls work on a snapshot: one added during a call waits for the next call, one
// removed before it is reached is not called.
class ButtonAction {
 public:
  ButtonAction() : _state(std::make_shared<State>()) {}
  ButtonAction(const ButtonAction&) = delete;
  ButtonAction& operator=(const ButtonAction&) = delete;
  ~ButtonAction() { Clear(); }

  // Disposing the subscription removes the callback; it may outlive the action.
  Subscription Add(std::function<void()> callback);
  // Removes every callback; their subscriptions stay safe to dispose.
  void Clear();
  void Invoke() const;
  std::size_t Count() const { return _state->slots.size(); }
  bool empty() const { return _state->slots.empty(); }

 private:
  struct Slot {
    std::function<void()> callback;
    bool alive = true;
  };
  struct State {
    std::vector<std::shared_ptr<Slot>> slots;
  };
  std::shared_ptr<State> _state;
};

}  // namespace rb
