/*
 * Pins down how the message broker delivers: by exact type, in order of subscription, and
 * predictably when handlers publish, subscribe, dispose or clear in the middle of a delivery. Most
 * tests append to a log or bump counters from their handlers and compare the result afterwards, so
 * both the order and the absence of calls are checked. Subscriptions are kept in named variables
 * throughout, since they are the handles by which a handler is removed. The last tests cover the
 * names that spies and reports see.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/message_broker.h"
#include "core/subscription_bag.h"

namespace herb {
// The namespace ends in the letters of ours, so cutting "rb::" out wherever it occurs would spoil
// this name.
struct Leaf {};
}  // namespace herb

namespace rb {

// Named (not anonymous) so TypeName shows what game messages look like.
struct BrokerTestPing {
  int value = 0;
};
struct BrokerTestPong {};
struct BrokerTestBase {};
// Paired with its base to show that publishing a derived message does not reach handlers of the
// base.
struct BrokerTestDerived : BrokerTestBase {};
template <class T>
struct BrokerTestBox {};
struct BrokerTestMoved {
  // Takes the place of the name that would be derived from the type.
  static constexpr const char* kMessageName = "OldHome::Message";
};
namespace inner {
struct BrokerTestNested {};
}  // namespace inner

namespace {

// The log holds "derived" but no "base", because handlers are looked up by the published type
// alone. "a2" is absent because that subscription was disposed before the second ping.
TEST(MessageBroker, DeliversToExactTypeInSubscriptionOrder) {
  MessageBroker broker;
  std::vector<std::string> log;
  auto a = broker.Receive<BrokerTestPing>([&](const BrokerTestPing& m) { log.push_back("a" + std::to_string(m.value)); });
  auto b = broker.Receive<BrokerTestPing>([&](const BrokerTestPing& m) { log.push_back("b" + std::to_string(m.value)); });
  auto base = broker.Receive<BrokerTestBase>([&](const BrokerTestBase&) { log.push_back("base"); });
  auto derived = broker.Receive<BrokerTestDerived>([&](const BrokerTestDerived&) { log.push_back("derived"); });

  broker.Publish(BrokerTestPing{1});
  broker.Publish(BrokerTestDerived{});
  broker.Publish(BrokerTestPong{});  // nobody listens: fine
  a.Dispose();
  broker.Publish(BrokerTestPing{2});

  EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1", "derived", "b2"}));
  EXPECT_EQ(broker.SubscriberCount<BrokerTestPing>(), 1u);
  EXPECT_EQ(broker.SubscriberCount<BrokerTestPong>(), 0u);
}

// During the first ping one handler removes a later one and adds a new one. The removed handler
// must not run any more, and the new one must wait, so "late" appears for message 2 only.
TEST(MessageBroker, PublishUsesSnapshotOfSubscribers) {
  MessageBroker broker;
  std::vector<std::string> log;
  // Declared ahead of the first handler, which captures both by reference and fills or disposes
  // them while it runs.
  Subscription second, late;
  auto first = broker.Receive<BrokerTestPing>([&](const BrokerTestPing& m) {
    log.push_back("first" + std::to_string(m.value));
    second.Dispose();  // not reached yet: must not run
    // Subscribes only once; without the test the second ping would replace the subscription during
    // delivery.
    if (!late.IsActive())
      late = broker.Receive<BrokerTestPing>([&](const BrokerTestPing& m) { log.push_back("late" + std::to_string(m.value)); });
  });
  second = broker.Receive<BrokerTestPing>([&](const BrokerTestPing&) { log.push_back("second"); });

  broker.Publish(BrokerTestPing{1});
  broker.Publish(BrokerTestPing{2});

  EXPECT_EQ(log, (std::vector<std::string>{"first1", "first2", "late2"}));
}

// The inner publish runs to its end, spy included, before the second ping handler gets its turn. A
// handler that publishes must therefore expect others to act before its own next line.
TEST(MessageBroker, NestedPublishIsDeliveredBeforeTheOuterContinues) {
  MessageBroker broker;
  std::vector<std::string> log;
  auto spy = broker.ReceiveAll([&](std::type_index type, const void*) { log.push_back("spy:" + MessageBroker::TypeName(type)); });
  auto ping1 = broker.Receive<BrokerTestPing>([&](const BrokerTestPing&) {
    log.push_back("ping1");
    broker.Publish(BrokerTestPong{});
  });
  auto ping2 = broker.Receive<BrokerTestPing>([&](const BrokerTestPing&) { log.push_back("ping2"); });
  auto pong = broker.Receive<BrokerTestPong>([&](const BrokerTestPong&) { log.push_back("pong"); });

  broker.Publish(BrokerTestPing{});

  EXPECT_EQ(log, (std::vector<std::string>{"spy:BrokerTestPing", "ping1", "spy:BrokerTestPong", "pong", "ping2"}));
}

// Spies are told before the typed handlers, as the spy entries in the test above show. Even so, a
// handler that a spy adds misses the message being published and gets the next one.
TEST(MessageBroker, SubscriberAddedBySpyWaitsForTheNextPublish) {
  MessageBroker broker;
  int early = 0, late = 0;
  auto first = broker.Receive<BrokerTestPing>([&](const BrokerTestPing&) { ++early; });
  Subscription added;
  auto spy = broker.ReceiveAll([&](std::type_index, const void*) {
    if (!added.IsActive()) added = broker.Receive<BrokerTestPing>([&](const BrokerTestPing&) { ++late; });
  });
  broker.Publish(BrokerTestPing{});
  EXPECT_EQ(early, 1);
  EXPECT_EQ(late, 0);
  broker.Publish(BrokerTestPing{});
  EXPECT_EQ(late, 1);
}

TEST(MessageBroker, SpySeesEveryPublishWithTheMessage) {
  MessageBroker broker;
  std::vector<int> values;
  auto spy = broker.ReceiveAll([&](std::type_index type, const void* message) {
    // The message comes as an untyped pointer, so the type index has to be compared before the
    // cast.
    if (type == typeid(BrokerTestPing)) values.push_back(static_cast<const BrokerTestPing*>(message)->value);
    else values.push_back(-1);
  });
  broker.Publish(BrokerTestPing{7});  // no typed subscriber
  broker.Publish(BrokerTestPong{});
  spy.Dispose();
  broker.Publish(BrokerTestPing{8});
  EXPECT_EQ(values, (std::vector<int>{7, -1}));
}

// The old subscriptions are disposed only after a new one exists, since a handle that mistook the
// new entry for its own would show only in that order.
TEST(MessageBroker, ClearDropsSubscribersAndOldSubscriptionsStaySafe) {
  MessageBroker broker;
  int oldCalls = 0, newCalls = 0, spyCalls = 0;
  auto old = broker.Receive<BrokerTestPing>([&](const BrokerTestPing&) { ++oldCalls; });
  auto oldSpy = broker.ReceiveAll([&](std::type_index, const void*) { ++spyCalls; });
  broker.Clear();
  EXPECT_EQ(broker.SubscriberCount<BrokerTestPing>(), 0u);

  auto fresh = broker.Receive<BrokerTestPing>([&](const BrokerTestPing&) { ++newCalls; });
  old.Dispose();  // must not unlink the new subscriber
  oldSpy.Dispose();
  broker.Publish(BrokerTestPing{});

  EXPECT_EQ(oldCalls, 0);
  EXPECT_EQ(spyCalls, 0);
  EXPECT_EQ(newCalls, 1);
  EXPECT_EQ(broker.SubscriberCount<BrokerTestPing>(), 1u);
}

// Clearing from inside a handler also cancels those still waiting for the current message, unlike
// a plain snapshot, which would go on to call them.
TEST(MessageBroker, ClearDuringPublishStopsDelivery) {
  MessageBroker broker;
  int laterCalls = 0;
  auto first = broker.Receive<BrokerTestPing>([&](const BrokerTestPing&) { broker.Clear(); });
  auto later = broker.Receive<BrokerTestPing>([&](const BrokerTestPing&) { ++laterCalls; });
  broker.Publish(BrokerTestPing{});
  EXPECT_EQ(laterCalls, 0);
}

TEST(MessageBroker, SubscriptionsMayOutliveTheBroker) {
  // Lives outside the inner block, so the broker is destroyed first and the handles are disposed
  // with nothing left to unsubscribe from. Passing means getting through that without a crash.
  SubscriptionBag bag;
  {
    MessageBroker broker;
    bag += broker.Receive<BrokerTestPing>([](const BrokerTestPing&) {});
    bag += broker.ReceiveAll([](std::type_index, const void*) {});
  }
  bag.Dispose();
  SUCCEED();
}

TEST(MessageBroker, DefaultIsOneBroker) {
  MessageBroker& broker = MessageBroker::Default();
  EXPECT_EQ(&broker, &MessageBroker::Default());
  int calls = 0;
  auto s = broker.Receive<BrokerTestPing>([&](const BrokerTestPing&) { ++calls; });
  MessageBroker::Default().Publish(BrokerTestPing{});
  EXPECT_EQ(calls, 1);
  // This broker is shared by the whole process, so it is emptied before the test leaves.
  broker.Clear();
}

TEST(MessageBroker, TypeNameIsDemangledWithoutOurNamespace) {
  struct Case {
    std::string actual, expected;
  };
  // Our namespace has to go inside template arguments as well as in front, while inner namespaces,
  // foreign ones and built-in types keep their full names.
  const Case cases[] = {
      {MessageBroker::TypeName<BrokerTestPing>(), "BrokerTestPing"},
      {MessageBroker::TypeName<inner::BrokerTestNested>(), "inner::BrokerTestNested"},
      {MessageBroker::TypeName<BrokerTestBox<BrokerTestPong>>(), "BrokerTestBox<BrokerTestPong>"},
      {MessageBroker::TypeName<herb::Leaf>(), "herb::Leaf"},
      {MessageBroker::TypeName<int>(), "int"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected);
}

// A message moved to a lower header keeps the name reports and spies know it by,
// also for a spy that sees it only by its type index.
TEST(MessageBroker, MessageNamedByItselfKeepsThatName) {
  MessageBroker broker;
  std::vector<std::string> seen;
  // The spy has only the run-time type index, so this goes through the lookup by index, which must
  // agree with the templated form checked at the end.
  auto spy = broker.ReceiveAll([&](std::type_index type, const void*) { seen.push_back(MessageBroker::TypeName(type)); });
  broker.Publish(BrokerTestMoved{});
  EXPECT_EQ(seen, std::vector<std::string>{"OldHome::Message"});
  EXPECT_EQ(MessageBroker::TypeName<BrokerTestMoved>(), "OldHome::Message");
}

}  // namespace
}  // namespace rb
