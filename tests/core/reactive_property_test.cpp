/*
 * Checks how an observable value tells its subscribers about changes. Subscribing calls the
 * handler at once with the current value; later calls come when a different value is set, or an
 * equal one is forced. When a handler sets the property, the round in progress finishes first and
 * the new value then goes to those subscribed when it was set. Several tests clear their log after
 * subscribing, so that the immediate calls do not count.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/reactive_property.h"
#include "core/subscription_bag.h"

namespace rb {
namespace {

TEST(ReactiveProperty, SubscriberGetsCurrentValueThenEveryChange) {
  IntReactiveProperty property(3);
  std::vector<int> seen;
  auto s = property.Subscribe([&](const int& v) { seen.push_back(v); });
  property.SetValue(3);  // equal: nobody hears
  property.SetValue(4);
  property.SetValueAndForceNotify(4);
  s.Dispose();
  property.SetValue(5);
  EXPECT_EQ(seen, (std::vector<int>{3, 4, 4}));
  EXPECT_EQ(property.Value(), 5);
  EXPECT_EQ(property.Count(), 0u);
}

TEST(ReactiveProperty, AliasesStartFromDefaults) {
  BoolReactiveProperty flag;
  FloatReactiveProperty amount;
  StringReactiveProperty name;
  EXPECT_FALSE(flag.Value());
  EXPECT_EQ(amount.Value(), 0.0f);
  EXPECT_EQ(name.Value(), "");
  std::vector<std::string> seen;
  auto s = name.Subscribe([&](const std::string& v) { seen.push_back(v); });
  name.SetValue("ball");
  name.SetValue("ball");
  EXPECT_EQ(seen, (std::vector<std::string>{"", "ball"}));
}

TEST(ReactiveProperty, ChangeUsesSnapshotOfSubscribers) {
  IntReactiveProperty property;
  std::vector<std::string> log;
  Subscription second, late;
  auto first = property.Subscribe([&](const int& v) {
    log.push_back("first" + std::to_string(v));
    if (v != 1) return;
    second.Dispose();  // not reached yet: must not run
    late = property.Subscribe([&](const int& v) { log.push_back("late" + std::to_string(v)); });
  });
  second = property.Subscribe([&](const int& v) { log.push_back("second" + std::to_string(v)); });
  log.clear();

  property.SetValue(1);
  property.SetValue(2);

  // late1 comes from the immediate call inside Subscribe, not from the round for 1, which is why
  // it appears only once.
  EXPECT_EQ(log, (std::vector<std::string>{"first1", "late1", "first2", "late2"}));
}

TEST(ReactiveProperty, SetFromHandlerFinishesCurrentValueThenDeliversNew) {
  IntReactiveProperty property;
  std::vector<std::string> log;
  auto clamp = property.Subscribe([&](const int& v) {
    log.push_back("clamp" + std::to_string(v));
    if (v > 10) property.SetValue(10);
  });
  auto view = property.Subscribe([&](const int& v) {
    log.push_back("view" + std::to_string(v) + "/" + std::to_string(property.Value()));
  });
  log.clear();

  property.SetValue(15);

  // The nested set changes Value() to 10 at once but its delivery waits, so view is handed 15
  // while it already reads 10.
  EXPECT_EQ(log, (std::vector<std::string>{"clamp15", "view15/10", "clamp10", "view10/10"}));
  EXPECT_EQ(property.Value(), 10);
}

TEST(ReactiveProperty, QueuedChangeSkipsSubscribersAddedAfterIt) {
  IntReactiveProperty property;
  std::vector<std::string> log;
  Subscription late;
  auto first = property.Subscribe([&](const int& v) {
    log.push_back("first" + std::to_string(v));
    if (v != 1) return;
    property.SetValue(2);  // queued for first and second
    late = property.Subscribe([&](const int& v) { log.push_back("late" + std::to_string(v)); });
  });
  auto second = property.Subscribe([&](const int& v) { log.push_back("second" + std::to_string(v)); });
  log.clear();

  property.SetValue(1);

  // late subscribes when the value is already 2, so its immediate call says 2 before second has
  // heard 1. The queued round leaves it out, or it would hear 2 twice.
  EXPECT_EQ(log, (std::vector<std::string>{"first1", "late2", "second1", "first2", "second2"}));
}

TEST(ReactiveProperty, SetFromSubscribeCallbackReachesTheNewSubscriber) {
  IntReactiveProperty property(-1);
  std::vector<int> seen;
  auto s = property.Subscribe([&](const int& v) {
    seen.push_back(v);
    // This runs before Subscribe has returned. The nested call gets 0, which fails the test and
    // ends the chain.
    if (v < 0) property.SetValue(0);
  });
  EXPECT_EQ(seen, (std::vector<int>{-1, 0}));
}

TEST(ReactiveProperty, DestroyedDuringNotificationCallsNobodyElse) {
  auto property = std::make_unique<IntReactiveProperty>();
  int laterCalls = 0;
  SubscriptionBag bag;
  bag += property->Subscribe([&](const int& v) {
    // The immediate call passes 0 and does nothing; 1 destroys the property while its own SetValue
    // is still running, so that call must not touch members afterwards.
    if (v == 1) property.reset();
  });
  bag += property->Subscribe([&](const int&) { ++laterCalls; });
  // Subscribing has already counted one call.
  laterCalls = 0;
  property->SetValue(1);
  EXPECT_EQ(laterCalls, 0);
  bag.Dispose();  // subscriptions outlive the property safely
}

}  // namespace
}  // namespace rb
