#include <gtest/gtest.h>

#include "core/signal.h"
#include "core/subscription_bag.h"

namespace rb {
namespace {

TEST(Subscription, DisposeRunsOnceAndDestructorDisposes) {
  int undone = 0;
  {
    Subscription s([&] { ++undone; });
    s.Dispose();
    s.Dispose();
    EXPECT_FALSE(s.IsActive());
  }
  { Subscription s([&] { ++undone; }); }
  EXPECT_EQ(undone, 2);
}

TEST(SubscriptionBag, DisposeEndsAllAndLateAddsDieAtOnce) {
  Signal<int> signal;
  int calls = 0;
  SubscriptionBag bag;
  bag += signal.Connect([&](int) { ++calls; });
  bag += signal.Connect([&](int) { ++calls; });
  signal.Emit(1);
  bag.Dispose();
  bag.Dispose();
  signal.Emit(2);
  bag += signal.Connect([&](int) { ++calls; });
  signal.Emit(3);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(signal.Count(), 0u);
}

TEST(Signal, EmitUsesSnapshotOfSlots) {
  Signal<> signal;
  std::vector<int> order;
  Subscription second;
  Subscription added;
  auto first = signal.Connect([&] {
    order.push_back(1);
    second.Dispose();  // not yet reached: must not run
    if (!added.IsActive()) added = signal.Connect([&] { order.push_back(3); });  // joins next emit
  });
  second = signal.Connect([&] { order.push_back(2); });
  signal.Emit();
  signal.Emit();
  EXPECT_EQ(order, (std::vector<int>{1, 1, 3}));
}

TEST(Signal, SubscriptionMayOutliveSignal) {
  Subscription s;
  {
    Signal<> signal;
    s = signal.Connect([] {});
  }
  s.Dispose();
  SUCCEED();
}

}  // namespace
}  // namespace rb
