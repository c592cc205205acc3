/*
 * Runs an undo at most once, whichever handle holds it: disposing, destroying or assigning over a
 * handle ends it, and moving hands it on.
 */
#include "core/subscription.h"

namespace rb {

Subscription::Subscription(Subscription&& other) noexcept { Take(other); }

Subscription& Subscription::operator=(Subscription&& other) noexcept {
  if (this != &other) {
    Dispose();
    Take(other);
  }
  return *this;
}

Subscription::~Subscription() { Dispose(); }

void Subscription::Dispose() {
  if (auto undo = std::exchange(_dispose, nullptr)) undo();
  // Locking keeps the owner alive throughout the call; once the owner is gone, the undo is
  // dropped.
  if (Undo undo = std::exchange(_undo, nullptr))
    if (std::shared_ptr<void> owner = std::exchange(_owner, {}).lock()) undo(owner.get(), _target, _ticket);
}

void Subscription::Take(Subscription& other) {
  _dispose = std::exchange(other._dispose, nullptr);
  _owner = std::exchange(other._owner, {});
  _undo = std::exchange(other._undo, nullptr);
  _target = other._target;
  _ticket = other._ticket;
}

}  // namespace rb
