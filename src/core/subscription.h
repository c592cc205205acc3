#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace rb {

// A handle on something that must be undone: a subscription, a timer, a tween.
// Disposing runs the undo once; later calls do nothing. Destroying an undisposed
// handle disposes it, so a subscription never outlives its owner.
class [[nodiscard]] Subscription {
 public:
  // An undo kept as plain values, for what is subscribed to in play (timers, signals,
  // tweens): `undo(owner, target, ticket)` runs once, and only while `owner` lives.
  // A closure holding the same would not fit std::function's own room and take heap.
  using Undo = void (*)(void* owner, void* target, std::uint64_t ticket);

  Subscription() = default;
  explicit Subscription(std::function<void()> dispose) : _dispose(std::move(dispose)) {}
  Subscription(std::weak_ptr<void> owner, Undo undo, void* target, std::uint64_t ticket)
      : _owner(std::move(owner)), _undo(undo), _target(target), _ticket(ticket) {}
  Subscription(Subscription&& other) noexcept;
  Subscription& operator=(Subscription&& other) noexcept;
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  // Out of line: a subscription ends in very many places, and its undo is not small.
  ~Subscription();

  void Dispose();
  bool IsActive() const { return static_cast<bool>(_dispose) || _undo != nullptr; }

 private:
  void Take(Subscription& other);

  std::function<void()> _dispose;
  std::weak_ptr<void> _owner;
  Undo _undo = nullptr;
  void* _target = nullptr;
  std::uint64_t _ticket = 0;
};

}  // namespace rb
