/*
 * Checks a list that polls values and reports when they change. Each SampleAll pass reads a live
 * watcher's source once and calls its handler if the value differs from that watcher's previous
 * sample, or if it is the first. A watcher disposed before its turn is skipped, and one added
 * during a pass waits for the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/subscription_bag.h"
#include "core/value_watcher.h"

namespace rb {
namespace {

TEST(WatcherList, ReportsFirstSampleAndEveryChangeOncePerFrame) {
  WatcherList watchers;
  const std::vector<int> frames = {5, 5, 6, 6, 5, 7};
  int source = 0, samples = 0;
  std::vector<int> reported;
  auto s = watchers.Watch<int>([&] { ++samples; return source; }, [&](const int& v) { reported.push_back(v); });
  EXPECT_TRUE(reported.empty());  // nothing until the first frame
  for (int value : frames) {
    source = value;
    watchers.SampleAll();
  }
  // The second 5 is reported again because a sample is compared only with the one just before it,
  // not with all earlier values.
  EXPECT_EQ(reported, (std::vector<int>{5, 6, 5, 7}));
  EXPECT_EQ(samples, static_cast<int>(frames.size()));

  s.Dispose();
  source = 9;
  watchers.SampleAll();
  EXPECT_EQ(samples, static_cast<int>(frames.size()));
  EXPECT_EQ(watchers.Count(), 0u);
}

TEST(WatcherList, EachWatcherKeepsItsOwnLastValue) {
  WatcherList watchers;
  std::string name = "a";
  std::vector<std::string> first, second;
  SubscriptionBag bag;
  bag += watchers.Watch<std::string>([&] { return name; }, [&](const std::string& v) { first.push_back(v); });
  watchers.SampleAll();
  bag += watchers.Watch<std::string>([&] { return name; }, [&](const std::string& v) { second.push_back(v); });
  watchers.SampleAll();
  name = "b";
  watchers.SampleAll();
  EXPECT_EQ(first, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(second, (std::vector<std::string>{"a", "b"}));
}

TEST(WatcherList, SampleAllUsesSnapshotOfWatchers) {
  WatcherList watchers;
  std::vector<std::string> log;
  Subscription second, late;
  // The log size serves as a source that changes between passes: 0 on the first, 1 on the second,
  // so this handler runs both times.
  auto first = watchers.Watch<int>([&] { return static_cast<int>(log.size()); }, [&](const int&) {
    log.push_back("first");
    second.Dispose();  // not reached yet: not sampled
    if (!late.IsActive())
      late = watchers.Watch<int>([] { return 0; }, [&](const int&) { log.push_back("late"); });
  });
  // The sampler itself writes to the log, so even a read without a report would show up.
  second = watchers.Watch<int>([&] { log.push_back("second sampled"); return 0; }, [](const int&) {});
  watchers.SampleAll();
  EXPECT_EQ(log, (std::vector<std::string>{"first"}));
  watchers.SampleAll();
  EXPECT_EQ(log, (std::vector<std::string>{"first", "first", "late"}));
}

}  // namespace
}  // namespace rb
