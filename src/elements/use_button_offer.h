#pragma once

#include <functional>

#include "core/subscription.h"

namespace rb {

// An element's claim on the controls' use button while the ball stands at it:
// Offer adds the element's operation to the button's down callbacks and shows the
// button; Withdraw removes the operation and hides it. Offering again replaces the
// operation rather than adding it twice. Dies withdrawn.
class UseButtonOffer {
 public:
  UseButtonOffer() = default;
  UseButtonOffer(const UseButtonOffer&) = delete;
  UseButtonOffer& operator=(const UseButtonOffer&) = delete;
  ~UseButtonOffer() { Withdraw(); }

  void Offer(std::function<void()> use);
  void Withdraw();
  bool offered() const { return _use.IsActive(); }

 private:
  Subscription _use;
};

}  // namespace rb
