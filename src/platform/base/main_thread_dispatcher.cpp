/*
 * Collects callbacks in one mutex-guarded vector and runs them in batches on the draining thread.
 */
#include "platform/base/main_thread_dispatcher.h"

#include <utility>

namespace rb {

void MainThreadDispatcher::Post(std::function<void()> callback) {
  // Calling an empty function in Drain would throw std::bad_function_call.
  if (!callback) return;
  std::lock_guard lock(_mutex);
  _pending.push_back(std::move(callback));
}

void MainThreadDispatcher::Drain() {
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard lock(_mutex);
    // Swapping keeps the lock brief and leaves _pending empty for new posts.
    batch.swap(_pending);
  }
  // Run outside the lock so callbacks may post.
  for (auto& callback : batch) callback();
}

std::size_t MainThreadDispatcher::PendingCount() const {
  std::lock_guard lock(_mutex);
  return _pending.size();
}

MainThreadDispatcher& MainThreadDispatcher::Main() {
  static MainThreadDispatcher dispatcher;
  return dispatcher;
}

}  // namespace rb
