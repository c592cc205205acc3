#include "core/subscription_bag.h"

namespace rb {

void SubscriptionBag::Add(Subscription subscription) {
  if (_disposed) {
    subscription.Dispose();
    return;
  }
  _items.push_back(std::move(subscription));
}

void SubscriptionBag::Dispose() {
  _disposed = true;
  // Disposing may add to the bag (a callback subscribing on its way out); those are
  // disposed at once by Add, so draining this list terminates.
  auto items = std::move(_items);
  _items.clear();
  for (auto it = items.rbegin(); it != items.rend(); ++it) it->Dispose();
}

}  // namespace rb
