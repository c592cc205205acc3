#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <utility>

namespace rb {

// Tweens come and go by the dozen in play (a pickup's flight, a pressed button, a
// shake). Their memory goes back to a free list by size and is handed out again, so
// a level in play does not ask the heap for them. Main thread only, like the tweens.
class TweenBlocks {
 public:
  static constexpr std::size_t kGrain = 16;
  static constexpr std::size_t kClasses = 48;  // blocks up to 768 bytes; larger ones use the heap
  // Blocks made ready per size when the first engine starts, and added when a size runs out.
  static constexpr int kBatch = 8;

  static void* Take(std::size_t bytes);
  static void Give(void* block, std::size_t bytes);
  // Makes every size ready before play, so the first tweens of a level take no heap.
  static void Reserve();

 private:
  struct Free {
    Free* next;
  };
  static std::size_t ClassOf(std::size_t bytes) { return (bytes + kGrain - 1) / kGrain; }
  static void Fill(std::size_t sizeClass);
  static Free* _free[kClasses + 1];
};

// An allocator for std::allocate_shared: the tween and its count share one pooled block.
template <typename T>
struct TweenBlockAllocator {
  using value_type = T;
  TweenBlockAllocator() = default;
  template <typename U>
  TweenBlockAllocator(const TweenBlockAllocator<U>&) {}
  T* allocate(std::size_t n) { return static_cast<T*>(TweenBlocks::Take(n * sizeof(T))); }
  void deallocate(T* p, std::size_t n) { TweenBlocks::Give(p, n * sizeof(T)); }
  template <typename U>
  bool operator==(const TweenBlockAllocator<U>&) const { return true; }
};

template <typename T, typename... Args>
std::shared_ptr<T> MakeTween(Args&&... args) {
  return std::allocate_shared<T>(TweenBlockAllocator<T>{}, std::forward<Args>(args)...);
}

}  // namespace rb
