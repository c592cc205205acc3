#pragma once

#include <memory>

namespace rb {

// A weak reference to a scene object or component. It reads as empty once its
// target is destroyed, so code that keeps one across frames checks it first.
template <typename T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target, std::weak_ptr<void> alive) : _target(target), _alive(std::move(alive)) {}
  template <typename U>
    requires std::is_convertible_v<U*, T*>
  Handle(const Handle<U>& other) : _target(other.GetUnchecked()), _alive(other.Token()) {}

  T* Get() const { return _alive.expired() ? nullptr : _target; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Handle& o) const { return Get() == o.Get(); }
  void Reset() { *this = Handle(); }

  T* GetUnchecked() const { return _target; }
  const std::weak_ptr<void>& Token() const { return _alive; }

 private:
  T* _target = nullptr;
  std::weak_ptr<void> _alive;
};

}  // namespace rb
