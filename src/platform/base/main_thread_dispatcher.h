#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace rb {

// Hands work from worker threads to the main thread. Post from any thread; the main thread
// calls Drain once a frame, which runs everything posted before it in post order.
class MainThreadDispatcher {
 public:
  // Queues the callback; safe from any thread.
  void Post(std::function<void()> callback);
  // Runs every callback posted so far, on the calling thread. Callbacks posted while draining
  // wait for the next Drain, so a callback that re-posts itself cannot stall the frame.
  void Drain();
  // How many callbacks wait for the next Drain.
  std::size_t PendingCount() const;

  // The dispatcher the frame loop drains.
  static MainThreadDispatcher& Main();

 private:
  mutable std::mutex _mutex;
  std::vector<std::function<void()>> _pending;
};

}  // namespace rb
