#pragma once

#include <functional>
#include <utility>

namespace rb {

// A handle on something that must be undone: a subscription, a timer, a tween.
// Disposing runs the undo once; later calls do nothing. Destroying an undisposed
// handle disposes it, so a subscription never outlives its owner.
class [[nodiscard]] Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::function<void()> dispose) : _dispose(std::move(dispose)) {}
  Subscription(Subscription&& other) noexcept : _dispose(std::exchange(other._dispose, nullptr)) {}
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      Dispose();
      _dispose = std::exchange(other._dispose, nullptr);
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { Dispose(); }

  void Dispose() {
    if (auto undo = std::exchange(_dispose, nullptr)) undo();
  }
  bool IsActive() const { return static_cast<bool>(_dispose); }

 private:
  std::function<void()> _dispose;
};

}  // namespace rb
