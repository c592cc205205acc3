#pragma once

#include <vector>

#include "core/subscription.h"

namespace rb {

// Owns a component's subscriptions and timers; disposing the bag ends them all.
// Anything added after the bag was disposed is disposed at once, so a late
// subscription of a dying object cannot fire.
class SubscriptionBag {
 public:
  SubscriptionBag() = default;
  SubscriptionBag(const SubscriptionBag&) = delete;
  SubscriptionBag& operator=(const SubscriptionBag&) = delete;
  ~SubscriptionBag() { Dispose(); }

  void Add(Subscription subscription);
  SubscriptionBag& operator+=(Subscription subscription) {
    Add(std::move(subscription));
    return *this;
  }
  // Ends everything in the bag, newest first; idempotent.
  void Dispose();
  bool IsDisposed() const { return _disposed; }
  std::size_t Count() const { return _items.size(); }

 private:
  std::vector<Subscription> _items;
  bool _disposed = false;
};

}  // namespace rb
