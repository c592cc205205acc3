/*
 * Checks that callbacks posted from any thread run on the thread that calls Drain, once each and
 * in the order their poster sent them. A drain takes what was posted before it; later posts wait.
 */
#include "platform/base/main_thread_dispatcher.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace rb {
namespace {

TEST(MainThreadDispatcher, RunsWorkerPostsOnTheDrainingThreadInEachWorkersOrder) {
  MainThreadDispatcher dispatcher;
  constexpr int kWorkers = 4;
  constexpr int kPosts = 500;
  std::vector<std::vector<int>> seen(kWorkers);
  std::vector<std::thread::id> ranOn;
  std::vector<std::thread> workers;
  for (int w = 0; w < kWorkers; ++w) {
    workers.emplace_back([&, w] {
      for (int i = 0; i < kPosts; ++i) {
        // The callbacks share these vectors without a lock, which is sound only because they run
        // on the draining thread. w and i are copied, as both change or end before the callback
        // runs.
        dispatcher.Post([&, w, i] {
          seen[w].push_back(i);
          ranOn.push_back(std::this_thread::get_id());
        });
      }
    });
  }
  // Draining while workers still post must neither lose nor duplicate callbacks.
  while (dispatcher.PendingCount() == 0) std::this_thread::yield();
  dispatcher.Drain();
  for (auto& worker : workers) worker.join();
  // With the workers joined, this drain collects everything the first one came too early for.
  dispatcher.Drain();

  for (int w = 0; w < kWorkers; ++w) {
    ASSERT_EQ(seen[w].size(), static_cast<std::size_t>(kPosts));
    for (int i = 0; i < kPosts; ++i) ASSERT_EQ(seen[w][i], i);
  }
  for (auto id : ranOn) ASSERT_EQ(id, std::this_thread::get_id());
}

TEST(MainThreadDispatcher, PostsMadeWhileDrainingWaitForTheNextDrain) {
  MainThreadDispatcher dispatcher;
  std::vector<std::string> order;
  dispatcher.Post([&] {
    order.push_back("a");
    // Posted from inside a drain, so it runs after "b", in the next one.
    dispatcher.Post([&] { order.push_back("c"); });
  });
  dispatcher.Post([&] { order.push_back("b"); });
  dispatcher.Drain();
  EXPECT_EQ(order, (std::vector<std::string>{"a", "b"}));
  dispatcher.Drain();
  EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c"}));
}

}  // namespace
}  // namespace rb
