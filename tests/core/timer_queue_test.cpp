#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/subscription_bag.h"
#include "core/timer_queue.h"

namespace rb {
namespace {

TEST(TimerQueue, AfterFiresOnceOnTheStepThatReachesItsDueTime) {
  struct Case {
    double delay, step;
    int expectedStep;
  };
  const Case cases[] = {
      {0.5, 0.25, 2},
      {0.0, 0.0, 1},        // due now: the next Advance, even an empty one
      {1.0, 0.1, 10},       // ten 0.1 s steps sum to just under 1.0
      {1.0, 1.0 / 60, 60},  // frames at 60 Hz
      {0.3, 0.25, 2},
  };
  for (const auto& c : cases) {
    TimerQueue timers;
    int firedAt = 0, fires = 0;
    auto s = timers.After(c.delay, [&] { ++fires; });
    for (int step = 1; step <= c.expectedStep + 3; ++step) {
      timers.Advance(c.step);
      if (fires && !firedAt) firedAt = step;
    }
    EXPECT_EQ(firedAt, c.expectedStep) << "delay " << c.delay << " step " << c.step;
    EXPECT_EQ(fires, 1) << "delay " << c.delay;
    EXPECT_EQ(timers.Count(), 0u);
  }
}

TEST(TimerQueue, FiresInDueOrderThenCreationOrderWithClockAtStepEnd) {
  TimerQueue timers;
  std::vector<std::string> log;
  auto note = [&](std::string name) {
    return [&log, &timers, name] { log.push_back(name + "@" + std::to_string(timers.Now())); };
  };
  SubscriptionBag bag;
  bag += timers.After(0.3, note("c"));
  bag += timers.After(0.1, note("a"));
  bag += timers.After(0.1, note("b"));  // same due time, made later
  bag += timers.Every(0.2, note("e"));
  timers.Advance(0.5);
  EXPECT_EQ(log, (std::vector<std::string>{"a@0.500000", "b@0.500000", "e@0.500000", "c@0.500000", "e@0.500000"}));
  EXPECT_DOUBLE_EQ(timers.Now(), 0.5);
}

TEST(TimerQueue, EveryTicksOncePerElapsedPeriod) {
  TimerQueue timers;
  int ticks = 0;
  auto s = timers.Every(0.25, [&] { ++ticks; });
  const struct {
    double dt;
    int expectedTotal;
  } steps[] = {{0.2, 0}, {0.05, 1}, {1.0, 5}, {0.1, 5}, {0.15, 6}};
  for (const auto& step : steps) {
    timers.Advance(step.dt);
    EXPECT_EQ(ticks, step.expectedTotal) << "at " << timers.Now();
  }
  EXPECT_EQ(timers.Count(), 1u);
  s.Dispose();
  timers.Advance(1.0);
  EXPECT_EQ(ticks, 6);
  EXPECT_EQ(timers.Count(), 0u);
}

TEST(TimerQueue, TimersMadeDuringAStepWaitForTheNextOne) {
  TimerQueue timers;
  std::vector<std::string> log;
  SubscriptionBag bag;
  bag += timers.NextFrame([&] { log.push_back("frame1"); });
  bag += timers.After(0.5, [&] {
    log.push_back("outer");
    bag += timers.After(0, [&] { log.push_back("after0"); });
    bag += timers.After(0.25, [&] { log.push_back("after0.25"); });  // due 1.25
    bag += timers.NextFrame([&] {
      log.push_back("frame2");
      bag += timers.NextFrame([&] { log.push_back("frame3"); });
    });
  });

  timers.Advance(1.0);
  EXPECT_EQ(log, (std::vector<std::string>{"frame1", "outer"}));
  timers.Advance(0);
  EXPECT_EQ(log, (std::vector<std::string>{"frame1", "outer", "after0", "frame2"}));
  timers.Advance(0.25);  // frame3 was due at 1.0, before after0.25
  EXPECT_EQ(log, (std::vector<std::string>{"frame1", "outer", "after0", "frame2", "frame3", "after0.25"}));
  EXPECT_EQ(timers.Count(), 0u);
}

TEST(TimerQueue, TimeToNextIsTheWaitForTheEarliestLiveTimer) {
  TimerQueue timers;
  EXPECT_TRUE(std::isinf(timers.TimeToNext()));
  SubscriptionBag bag;
  auto late = timers.After(2.0, [] {});
  bag += timers.Every(0.5, [] {});
  EXPECT_NEAR(timers.TimeToNext(), 0.5, 1e-8);
  timers.Advance(0.2);
  EXPECT_NEAR(timers.TimeToNext(), 0.3, 1e-8);
  timers.Advance(0.3);  // the repeating one ticked and is due again in a period
  EXPECT_NEAR(timers.TimeToNext(), 0.5, 1e-8);
  bag.Dispose();
  EXPECT_NEAR(timers.TimeToNext(), 1.5, 1e-8);  // a cancelled timer keeps no one awake
  auto next = timers.NextFrame([] {});
  EXPECT_EQ(timers.TimeToNext(), 0);
}

TEST(TimerQueue, CallbackMayCancelItselfOrOthers) {
  TimerQueue timers;
  std::vector<std::string> log;
  Subscription self, other;
  self = timers.Every(0.1, [&] {
    log.push_back("self");
    self.Dispose();
    other.Dispose();  // due later in this same step
  });
  other = timers.After(0.2, [&] { log.push_back("other"); });
  timers.Advance(1.0);
  timers.Advance(1.0);
  EXPECT_EQ(log, (std::vector<std::string>{"self"}));
  EXPECT_EQ(timers.Count(), 0u);
}

TEST(TimerQueue, DisposingTheBagEndsItsTimers) {
  TimerQueue timers;
  int fires = 0;
  SubscriptionBag bag;
  bag += timers.After(1, [&] { ++fires; });
  bag += timers.Every(0.5, [&] { ++fires; });
  bag += timers.NextFrame([&] { ++fires; });
  EXPECT_EQ(timers.Count(), 3u);
  bag.Dispose();
  EXPECT_EQ(timers.Count(), 0u);
  timers.Advance(2);
  EXPECT_EQ(fires, 0);
}

TEST(TimerQueue, ClearCancelsEverythingAndLeavesSubscriptionsSafe) {
  TimerQueue timers;
  int fires = 0;
  Subscription early = timers.After(0.1, [&] {
    ++fires;
    timers.Clear();  // also drops the repeating timer and the one due later
    timers.After(0, [&] { ++fires; }).Dispose();
  });
  Subscription repeat = timers.Every(0.1, [&] { ++fires; });
  Subscription late = timers.After(0.2, [&] { ++fires; });
  timers.Advance(1);
  EXPECT_EQ(fires, 1);
  EXPECT_EQ(timers.Count(), 0u);
  EXPECT_DOUBLE_EQ(timers.Now(), 1.0);

  auto fresh = timers.After(0.5, [&] { ++fires; });
  late.Dispose();  // an old handle must not cancel the new timer
  repeat.Dispose();
  timers.Advance(1);
  EXPECT_EQ(fires, 2);
}

TEST(TimerQueue, AReusedTimerIsLikeAFreshOneAndDeafToItsOldHandles) {
  TimerQueue timers;
  std::vector<std::string> log;
  // Each way a timer ends: fired once, cancelled waiting, cancelled while it ran, cleared.
  Subscription fired = timers.After(0.1, [&] { log.push_back("fired"); });
  Subscription cancelled = timers.Every(0.1, [&] { log.push_back("cancelled"); });
  cancelled.Dispose();
  Subscription selfCancelled;
  selfCancelled = timers.Every(0.1, [&] {
    log.push_back("self");
    selfCancelled.Dispose();
  });
  timers.Advance(0.1);
  Subscription cleared = timers.After(5, [&] { log.push_back("cleared"); });
  timers.Clear();
  EXPECT_EQ(log, (std::vector<std::string>{"fired", "self"}));

  // The new timers take the ended ones: each fires on its own terms, and once for a one-shot.
  log.clear();
  Subscription once = timers.After(0.2, [&] { log.push_back("once"); });
  Subscription repeat = timers.Every(0.1, [&] { log.push_back("repeat"); });
  Subscription later = timers.After(0.3, [&] { log.push_back("later"); });
  Subscription next = timers.NextFrame([&] { log.push_back("next"); });
  EXPECT_EQ(timers.Count(), 4u);
  // The old handles point at the reused timers; disposing them must cancel nothing.
  fired.Dispose();
  cancelled.Dispose();
  selfCancelled.Dispose();
  cleared.Dispose();
  EXPECT_EQ(timers.Count(), 4u);
  for (int step = 0; step < 4; ++step) timers.Advance(0.1);
  // Ties go in creation order, as ever: the repeat was made before the later one.
  EXPECT_EQ(log, (std::vector<std::string>{"next", "repeat", "once", "repeat", "repeat", "later", "repeat"}));
  repeat.Dispose();
  EXPECT_EQ(timers.Count(), 0u);
}

TEST(TimerQueue, SubscriptionsMayOutliveTheQueue) {
  SubscriptionBag bag;
  {
    TimerQueue timers;
    bag += timers.After(1, [] {});
    bag += timers.Every(1, [] {});
  }
  bag.Dispose();
  SUCCEED();
}

}  // namespace
}  // namespace rb
