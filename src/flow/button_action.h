#pragma once

#include <cstddef>
#include <functional>

#include "core/signal.h"
#include "core/subscription.h"

namespace rb {

// The callbacks a hold button runs (press, down), on one Signal: in the order
// added, on a snapshot. The ball clears one to take the button over from whoever
// bound it before.
class ButtonAction {
 public:
  ButtonAction() = default;
  ButtonAction(const ButtonAction&) = delete;
  ButtonAction& operator=(const ButtonAction&) = delete;

  // Disposing the subscription removes the callback; it may outlive the action.
  Subscription Add(std::function<void()> callback);
  // Removes every callback; their subscriptions stay safe to dispose.
  void Clear();
  void Invoke() const;
  std::size_t Count() const { return _callbacks.Count(); }
  bool empty() const { return _callbacks.Count() == 0; }

 private:
  Signal<> _callbacks;
};

}  // namespace rb
