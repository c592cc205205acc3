#include "platform/tween/tween_blocks.h"

namespace rb {

namespace {
// Every batch ever made, kept (and chained through their first grain) for the life of
// the program: the blocks move between tweens and the free lists, never back to the heap.
void* gBatches = nullptr;
}  // namespace

TweenBlocks::Free* TweenBlocks::_free[kClasses + 1] = {};

void TweenBlocks::Fill(std::size_t sizeClass) {
  const std::size_t block = sizeClass * kGrain;
  auto* batch = static_cast<unsigned char*>(::operator new(kGrain + block * kBatch));
  *reinterpret_cast<void**>(batch) = gBatches;
  gBatches = batch;
  for (int i = kBatch - 1; i >= 0; --i) {
    auto* f = reinterpret_cast<Free*>(batch + kGrain + block * static_cast<std::size_t>(i));
    f->next = _free[sizeClass];
    _free[sizeClass] = f;
  }
}

void* TweenBlocks::Take(std::size_t bytes) {
  const std::size_t c = ClassOf(bytes);
  if (c == 0 || c > kClasses) return ::operator new(bytes);
  if (!_free[c]) Fill(c);
  Free* f = _free[c];
  _free[c] = f->next;
  return f;
}

void TweenBlocks::Give(void* block, std::size_t bytes) {
  const std::size_t c = ClassOf(bytes);
  if (c == 0 || c > kClasses) {
    ::operator delete(block);
    return;
  }
  auto* f = static_cast<Free*>(block);
  f->next = _free[c];
  _free[c] = f;
}

void TweenBlocks::Reserve() {
  for (std::size_t c = 1; c <= kClasses; ++c)
    if (!_free[c]) Fill(c);
}

}  // namespace rb
