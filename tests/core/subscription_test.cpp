#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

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

// The form timers, signals and tweens use: moved around, it still undoes once, with
// its values, and not at all once its owner is gone.
TEST(Subscription, UndoKeptAsValuesRunsOnceWhileItsOwnerLives) {
  struct Owner {
    std::vector<std::uint64_t> undone;
  };
  auto undo = [](void* owner, void* target, std::uint64_t ticket) {
    static_cast<Owner*>(owner)->undone.push_back(ticket + (target ? 100 : 0));
  };
  auto owner = std::make_shared<Owner>();
  int target = 0;
  Subscription first(owner, undo, &target, 1);
  Subscription moved = std::move(first);
  EXPECT_FALSE(first.IsActive());
  EXPECT_TRUE(moved.IsActive());
  first.Dispose();
  moved.Dispose();
  moved.Dispose();
  {
    Subscription replaced(owner, undo, nullptr, 2);
    replaced = Subscription(owner, undo, nullptr, 3);  // the one replaced is undone
  }
  EXPECT_EQ(owner->undone, (std::vector<std::uint64_t>{101, 2, 3}));

  Subscription orphan(owner, undo, nullptr, 4);
  std::weak_ptr<Owner> gone = owner;
  owner.reset();
  ASSERT_TRUE(gone.expired());
  orphan.Dispose();  // nothing to call: its owner went first
  EXPECT_FALSE(orphan.IsActive());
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

TEST(Signal, NestedEmitAndDisconnectsKeepOrderAndCount) {
  Signal<int> signal;
  std::vector<std::string> log;
  Subscription b, c;
  auto a = signal.Connect([&](int v) {
    log.push_back("a" + std::to_string(v));
    if (v == 1) signal.Emit(2);
  });
  b = signal.Connect([&](int v) {
    log.push_back("b" + std::to_string(v));
    if (v != 2) return;
    c.Dispose();  // not reached by either emit yet
    b.Dispose();  // itself, while the outer emit has still to reach it
    EXPECT_EQ(signal.Count(), 1u);
  });
  c = signal.Connect([&](int v) { log.push_back("c" + std::to_string(v)); });

  signal.Emit(1);
  EXPECT_EQ(log, (std::vector<std::string>{"a1", "a2", "b2"}));

  log.clear();
  auto d = signal.Connect([&](int v) { log.push_back("d" + std::to_string(v)); });
  signal.Emit(3);
  EXPECT_EQ(log, (std::vector<std::string>{"a3", "d3"}));
  EXPECT_EQ(signal.Count(), 2u);
}

TEST(Signal, ClearedOrDestroyedDuringEmitCallsNobodyElse) {
  for (bool destroy : {false, true}) {
    SCOPED_TRACE(destroy ? "destroyed" : "cleared");
    auto signal = std::make_unique<Signal<>>();
    int later = 0, fresh = 0;
    SubscriptionBag bag;
    bag += signal->Connect([&] {
      if (destroy) {
        signal.reset();
        return;
      }
      signal->Clear();
      bag += signal->Connect([&] { ++fresh; });  // after the clear: waits for the next emit
    });
    bag += signal->Connect([&] { ++later; });
    signal->Emit();
    EXPECT_EQ(later, 0);
    EXPECT_EQ(fresh, 0);
    if (signal) {
      EXPECT_EQ(signal->Count(), 1u);
      signal->Emit();
      EXPECT_EQ(fresh, 1);
    }
    bag.Dispose();  // subscriptions outlive the signal safely
  }
}

// A callback's captures may own other subscriptions of the same signal; dropping
// the callback then disposes those while the signal is unlinking it.
TEST(Signal, DroppedCallbackMayDisposeOthers) {
  enum class Drop { Dispose, DisposeDuringEmit, Clear, Destroy };
  for (Drop drop : {Drop::Dispose, Drop::DisposeDuringEmit, Drop::Clear, Drop::Destroy}) {
    SCOPED_TRACE(static_cast<int>(drop));
    auto signal = std::make_unique<Signal<>>();
    int calls = 0;
    auto first = std::make_shared<Subscription>(signal->Connect([&] { ++calls; }));
    Subscription owner = signal->Connect([first] {});
    auto last = std::make_shared<Subscription>(signal->Connect([&] { ++calls; }));
    Subscription ownerOfLast = signal->Connect([last] {});
    first.reset();
    last.reset();
    Subscription trigger;
    switch (drop) {
      case Drop::Dispose: owner.Dispose(); break;
      case Drop::DisposeDuringEmit:
        trigger = signal->Connect([&] { owner.Dispose(); });
        signal->Emit();
        trigger.Dispose();
        break;
      case Drop::Clear: signal->Clear(); break;
      case Drop::Destroy: signal.reset(); break;
    }
    if (!signal) continue;
    calls = 0;
    signal->Emit();
    EXPECT_EQ(calls, drop == Drop::Clear ? 0 : 1);  // only the last one is left
    ownerOfLast.Dispose();
    EXPECT_EQ(signal->Count(), 0u);
  }
}

// Disconnected slots are kept for the next connections: what a callback held is let go
// at once all the same, and a new connection on a kept slot is called like any other.
TEST(Signal, ReconnectingReusesSlotsButDropsTheOldCallbacks) {
  Signal<int> signal;
  auto held = std::make_shared<int>(0);
  std::vector<int> heard;
  Subscription early = signal.Connect([&heard](int v) { heard.push_back(v); });
  for (int round = 0; round < 3; ++round) {
    Subscription offer = signal.Connect([held, &heard](int v) { heard.push_back(10 * v); });
    EXPECT_EQ(held.use_count(), 2);
    offer.Dispose();
    EXPECT_EQ(held.use_count(), 1) << "the callback's captures go with its disconnection";
  }
  Subscription late = signal.Connect([&heard](int v) { heard.push_back(100 * v); });
  signal.Emit(2);
  EXPECT_EQ(heard, (std::vector<int>{2, 200}));
  EXPECT_EQ(signal.Count(), 2u);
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
