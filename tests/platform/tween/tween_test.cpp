/*
 * Pins down the behaviour of single tweens: ease curves, loops, delays, the two clocks, kill and
 * pause, rotation, punch and shake, and the order in which the engine runs them. A factory such as
 * DoLocalMove registers a tween and returns a handle for setting it up and controlling it. The
 * fixture then steps the engine in frames of 1/60 s, and the tests read the target or count
 * callbacks. Final values are mostly compared exactly, because a tween must land on its end value,
 * while values on the way get a tolerance.
 */
#include <gtest/gtest.h>

#include <limits>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/subscription_bag.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tween_blocks.h"
#include "platform/tween/value_tweens.h"
#include "tween_fixture.h"

namespace rb {
namespace {

using TweenTest = TweenFixture;

// Curves such as back and elastic leave the 0 to 1 range on the way, so only the ends are common
// to all. Input outside the range is held to the nearer end: -0.5 gives 0 and 2 gives 1.
TEST(Ease, EveryCurveIsPinnedAtBothEnds) {
  for (auto& [ease, name] : EnumNames<Ease>::List()) {
    SCOPED_TRACE(name);
    EXPECT_EQ(EvaluateEase(ease, 0), 0.0f);
    EXPECT_EQ(EvaluateEase(ease, 1), 1.0f);
    EXPECT_EQ(EvaluateEase(ease, -0.5f), 0.0f);
    EXPECT_EQ(EvaluateEase(ease, 2), 1.0f);
  }
}

// The expected values can be worked out by hand. InOutQuad at 0.25 is 2 * 0.25 * 0.25 = 0.125. An
// In curve mirrors its Out curve, so InBounce at 0.5 is 1 - 0.765625 = 0.234375, and InBack is 1 -
// 1.0876975, below zero.
TEST(Ease, MidpointsFollowTheStandardCurves) {
  struct Case {
    Ease ease;
    float t, expected;
  };
  const Case cases[] = {
      {Ease::Linear, 0.3f, 0.3f},     {Ease::InQuad, 0.5f, 0.25f},    {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InCubic, 0.5f, 0.125f}, {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutSine, 0.5f, 0.5f},  {Ease::OutSine, 0.5f, 0.70710678f}, {Ease::InQuart, 0.5f, 0.0625f},
      {Ease::OutBack, 0.5f, 1.0876975f}, {Ease::InBack, 0.5f, -0.0876975f}, {Ease::OutBounce, 0.5f, 0.765625f},
      {Ease::InBounce, 0.5f, 0.234375f}, {Ease::InOutBounce, 0.5f, 0.5f}, {Ease::OutElastic, 0.5f, 1.015625f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(EnumName(c.ease));
    EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.expected, 1e-5f);
  }
}

TEST_F(TweenTest, EndsExactlyOnTheEndValueWhateverTheEase) {
  const Vec3 end{3.3f, -2.1f, 7.7f};
  for (auto& [ease, name] : EnumNames<Ease>::List()) {
    SCOPED_TRACE(name);
    GameObject& o = scene.CreateObject("o");
    o.transform().SetLocalPosition({0.1f, 0.2f, 0.3f});
    int completed = 0;
    TweenHandle h = DoLocalMove(o.transform(), end, 0.7).SetEase(ease).OnComplete([&] { ++completed; });
    // This is 42 frames. Adding 1/60 that often need not give 0.7 exactly, yet the tween has to
    // finish on the last of them and write the end value itself, not an eased value close to it.
    Seconds(0.7);
    EXPECT_EQ(o.transform().localPosition(), end);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(h.IsActive());
  }
}

TEST_F(TweenTest, LoopsCountStepsAndEndWhereTheirTypeSays) {
  struct Case {
    LoopType type;
    int loops;
    float expectedEnd;
  };
  // The target is x = 10 from 0. Yoyo ends at the start after an even number of loops and at the
  // target after an odd one; Incremental adds 10 per loop, so three loops reach 30.
  const Case cases[] = {
      {LoopType::Restart, 3, 10}, {LoopType::Yoyo, 2, 0}, {LoopType::Yoyo, 3, 10}, {LoopType::Incremental, 3, 30}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(EnumName(c.type)) + " x" + std::to_string(c.loops));
    GameObject& o = scene.CreateObject("o");
    int steps = 0, completed = 0;
    DoLocalMove(o.transform(), {10, 0, 0}, 0.5)
        .SetEase(Ease::Linear)
        .SetLoops(c.loops, c.type)
        .OnStepComplete([&] { ++steps; })
        .OnComplete([&] { ++completed; });
    Seconds(0.75);  // halfway through the second loop
    float mid = o.transform().localPosition().x;
    // Restart is at 5 on its second way up and Yoyo at 5 on its way down; Incremental began this
    // loop at 10, so it is at 15.
    EXPECT_NEAR(mid, c.type == LoopType::Restart ? 5 : (c.type == LoopType::Yoyo ? 5 : 15), 1e-4f);
    EXPECT_EQ(steps, 1);
    // With the 0.75 s already run this goes past the end of the last loop, so it also shows that
    // no extra step fires. The final loop counts as a step, besides the one completion.
    Seconds(0.5 * c.loops);
    EXPECT_EQ(o.transform().localPosition().x, c.expectedEnd);
    EXPECT_EQ(steps, c.loops);
    EXPECT_EQ(completed, 1);
  }
}

TEST_F(TweenTest, EndlessLoopsNeverComplete) {
  GameObject& o = scene.CreateObject("o");
  int steps = 0, completed = 0;
  TweenHandle h = DoScale(o.transform(), 2.0f, 0.5).SetLoops(-1, LoopType::Yoyo).OnStepComplete([&] { ++steps; })
                      .OnComplete([&] { ++completed; });
  // 2.75 s is five and a half loops of 0.5 s: five steps, with the sixth still under way.
  Seconds(2.75);
  EXPECT_EQ(steps, 5);
  EXPECT_EQ(completed, 0);
  EXPECT_TRUE(h.IsActive());
}

TEST_F(TweenTest, DelayWaitsAndReadsTheStartWhenItEnds) {
  GameObject& o = scene.CreateObject("o");
  DoLocalMove(o.transform(), {4, 0, 0}, 1).SetEase(Ease::Linear).SetDelay(0.5);
  Seconds(0.25);
  // Moved by something else during the delay: the tween starts from here.
  o.transform().SetLocalPosition({2, 0, 0});
  // The delay is just over here, so the tween has read its start but not moved yet.
  Seconds(0.25);
  EXPECT_EQ(o.transform().localPosition().x, 2);
  // Halfway from 2 to 4 is 3. Had the start been read when the tween was made, this would be
  // halfway from 0 to 4, which is 2.
  Seconds(0.5);
  EXPECT_NEAR(o.transform().localPosition().x, 3, 1e-4f);
  Seconds(0.5);
  EXPECT_EQ(o.transform().localPosition().x, 4);
}

// A still screen sleeps until the first delayed tween starts: game-clock delays stretch
// with the time scale, real-clock ones do not; started or paused tweens wait for nothing.
TEST_F(TweenTest, TimeToNextStartIsTheShortestDelayLeftInRealTime) {
  GameObject& o = scene.CreateObject("o");
  // The argument is the time scale. Infinity means that no delayed tween is waiting.
  EXPECT_EQ(engine.TimeToNextStart(1), std::numeric_limits<double>::infinity());
  TweenHandle game = DoLocalMove(o.transform(), {1, 0, 0}, 1).SetDelay(0.5);
  TweenHandle real = DoLocalMove(o.transform(), {1, 0, 0}, 1).SetDelay(0.8).SetUpdate(true);
  EXPECT_DOUBLE_EQ(engine.TimeToNextStart(1), 0.5);
  // 0.5 / 0.25 is 2 s, longer than the real-clock delay of 0.8 s, so the shortest wait now belongs
  // to the other tween.
  EXPECT_DOUBLE_EQ(engine.TimeToNextStart(0.25), 0.8) << "0.5 s of game time is 2 s of real time";
  EXPECT_DOUBLE_EQ(engine.TimeToNextStart(0), 0.8) << "a stopped game clock never starts a game tween";
  Frames(40);  // 0.667 s: the game tween moves, the real one has 0.133 s left
  EXPECT_NEAR(engine.TimeToNextStart(1), 0.8 - 40.0 / 60, 1e-9);
  // The game tween has started and the real one is now paused, so neither has a start to wait for.
  real.Pause();
  EXPECT_EQ(engine.TimeToNextStart(1), std::numeric_limits<double>::infinity());
  (void)game;
}

TEST_F(TweenTest, TimeScaleZeroFreezesGameClockTweensOnly) {
  GameObject& game = scene.CreateObject("game");
  GameObject& real = scene.CreateObject("real");
  DoLocalMove(game.transform(), {1, 0, 0}, 0.5);
  DoLocalMove(real.transform(), {1, 0, 0}, 0.5).SetUpdate(true);
  // A game step of zero against a normal real step; SetUpdate(true) is what puts the second tween
  // on the real one.
  Frames(30, 0.0, 1.0 / 60);
  EXPECT_EQ(game.transform().localPosition().x, 0);
  EXPECT_EQ(real.transform().localPosition().x, 1);
  // The game tween needs its full 0.5 s now, as none of the frozen time counted for it.
  Frames(30);
  EXPECT_EQ(game.transform().localPosition().x, 1);
}

TEST_F(TweenTest, KillStopsWhereItIsUnlessAskedToComplete) {
  GameObject& a = scene.CreateObject("a");
  GameObject& b = scene.CreateObject("b");
  int completedA = 0, completedB = 0;
  TweenHandle ha = DoLocalMove(a.transform(), {1, 0, 0}, 1).OnComplete([&] { ++completedA; });
  TweenHandle hb = DoLocalMove(b.transform(), {1, 0, 0}, 1).OnComplete([&] { ++completedB; });
  Seconds(0.5);
  // Read just before the kill and compared with itself a second later, so the test doesn't depend
  // on the default ease.
  float midA = a.transform().localPosition().x;
  ha.Kill();
  // Asked to complete, the tween jumps to its end value and fires OnComplete once, although only
  // half of its time has passed.
  hb.Kill(true);
  Seconds(1);
  EXPECT_EQ(a.transform().localPosition().x, midA);
  EXPECT_EQ(completedA, 0);
  EXPECT_EQ(b.transform().localPosition().x, 1);
  EXPECT_EQ(completedB, 1);
  EXPECT_FALSE(ha.IsActive());
  EXPECT_FALSE(hb.IsActive());
  EXPECT_EQ(engine.Count(), 0u);
}

TEST_F(TweenTest, DisposingTheBagKillsTheTween) {
  GameObject& o = scene.CreateObject("o");
  SubscriptionBag bag;
  TweenHandle h = DoLocalMove(o.transform(), {1, 0, 0}, 1);
  bag += h.AsSubscription();
  // Disposed before the first frame, so the tween never gets to write and x stays exactly 0.
  bag.Dispose();
  Seconds(1);
  EXPECT_FALSE(h.IsActive());
  EXPECT_EQ(o.transform().localPosition().x, 0);
}

// The tween targets the child but the parent is destroyed, so the death has to reach the tween
// through the hierarchy.
TEST_F(TweenTest, DiesSilentlyWithItsTarget) {
  GameObject& parent = scene.CreateObject("parent");
  GameObject& child = scene.CreateObject("child", &parent.transform());
  int calls = 0;
  TweenHandle h = DoLocalMove(child.transform(), {1, 0, 0}, 0.5)
                      .OnUpdate([&] { ++calls; })
                      .OnComplete([&] { ++calls; })
                      .OnStepComplete([&] { ++calls; });
  // One frame starts the tween; its OnUpdate call is then wiped, so that only calls after the
  // destruction count.
  Frames(1);
  calls = 0;
  // Marked in this frame: nothing fires for it even before the flush.
  scene.Destroy(parent);
  // The engine is stepped directly because Frames would flush the destroyed objects as well. A
  // step of 1 s is longer than the whole tween, so a live one would fire all three callbacks here.
  engine.Update(1.0, 1.0);
  scene.FlushDestroyed();
  Seconds(1);
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(h.IsActive());
  h.Kill(true);  // on a dead tween: nothing
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(engine.Count(), 0u);
}

// Fast takes the shorter way round, while FastBeyond360 goes through the numbers as given. From
// 350 to 10, Fast turns forward by 20 and passes 360, which is 0, but FastBeyond360 turns back by
// 340 and is at 180 halfway. For 90 to -400, the end is the same angle as -40, so the turn is -130
// and the middle is 90 - 65 = 25.
TEST_F(TweenTest, RotateShortestWayOrBeyond360) {
  struct Case {
    float start, end;
    RotateMode mode;
    float mid;  // halfway, linear ease, compared as an angle
    float expectedEnd;
  };
  const Case cases[] = {
      {350, 10, RotateMode::Fast, 0, 10},
      {0, 270, RotateMode::Fast, -45, 270},
      {90, -400, RotateMode::Fast, 25, -400},
      {0, 720, RotateMode::FastBeyond360, 360, 720},
      {350, 10, RotateMode::FastBeyond360, 180, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.start) + " -> " + std::to_string(c.end));
    GameObject& o = scene.CreateObject("o");
    o.transform().SetLocalEulerAngles({0, 0, c.start});
    DoRotate(o.transform(), c.end, 1, c.mode).SetEase(Ease::Linear);
    Seconds(0.5);
    float mid = o.transform().localEulerAngles().z;
    // The remainder folds the difference into -180 to 180, so 360 and 0 count as the same angle.
    // The other mode is compared as a plain number, since whole turns matter there.
    if (c.mode == RotateMode::Fast) EXPECT_NEAR(std::remainder(mid - c.mid, 360.0f), 0, 1e-3f);
    else EXPECT_NEAR(mid, c.mid, 1e-3f);
    Seconds(0.5);
    // The stored end is the number asked for, not an equal angle: 270 rather than -90.
    EXPECT_EQ(o.transform().localEulerAngles().z, c.expectedEnd);
  }
}

TEST_F(TweenTest, PunchAndShakeSettleBackOnTheStart) {
  GameObject& o = scene.CreateObject("o");
  o.transform().SetLocalPosition({1, 2, 0});
  DoPunchPosition(o.transform(), {0, 1, 0}, 0.5, 6, 0.5f);
  DoPunchScale(o.transform(), {0.5f, 0.5f, 0}, 0.5);
  float maxY = 0;
  // This value tween is only a probe: its setter runs with the tweens and notes the highest y
  // seen, as the punch is gone again by the end.
  DoValue(engine, 0, 1, 0.5, [&](float) { maxY = std::max(maxY, o.transform().localPosition().y); });
  Seconds(0.5);
  EXPECT_EQ(o.transform().localPosition(), (Vec3{1, 2, 0}));
  EXPECT_EQ(o.transform().localScale(), (Vec3{1, 1, 1}));
  EXPECT_GT(maxY, 2.5f);

  // Same seed, same path; always within the strength.
  auto path = [&](std::uint32_t seed) {
    GameObject& s = scene.CreateObject("s");
    std::vector<Vec3> out;
    Transform* t = &s.transform();
    DoShakePosition(s.transform(), 0.4f, 0.5, 20).SetSeed(seed).OnUpdate([&out, t] { out.push_back(t->localPosition()); });
    Seconds(0.5);
    EXPECT_EQ(s.transform().localPosition(), (Vec3{0, 0, 0}));
    for (Vec3 p : out) EXPECT_LE(p.xy().Length(), 0.4f + 1e-4f);
    return out;
  };
  auto a = path(7), b = path(7), c = path(8);
  EXPECT_EQ(a.size(), 30u);
  for (std::size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i], b[i]);
  // Compared in the middle of the shake, because every path ends back at the origin whatever its
  // seed.
  EXPECT_NE(a[10], c[10]);
}

TEST_F(TweenTest, KeptTweenRestartsFromItsStart) {
  GameObject& o = scene.CreateObject("o");
  int completed = 0;
  // Without auto-kill the finished tween stays in the engine, which is what lets the handle still
  // report completion and restart it.
  TweenHandle h = DoLocalMove(o.transform(), {2, 0, 0}, 0.5).SetAutoKill(false).SetEase(Ease::Linear)
                      .OnComplete([&] { ++completed; });
  Seconds(0.5);
  ASSERT_TRUE(h.IsComplete());
  h.Restart();
  // Restart puts the start value back at once, without waiting for a frame.
  EXPECT_EQ(o.transform().localPosition().x, 0);
  Seconds(0.25);
  EXPECT_NEAR(o.transform().localPosition().x, 1, 1e-4f);
  h.Pause();
  // Paused time doesn't count: the remaining 0.25 s is still needed after Play. The second run
  // fires OnComplete again, hence two completions.
  Seconds(1);
  EXPECT_NEAR(o.transform().localPosition().x, 1, 1e-4f);
  h.Play();
  Seconds(0.25);
  EXPECT_EQ(o.transform().localPosition().x, 2);
  EXPECT_EQ(completed, 2);
}

TEST_F(TweenTest, TweenMadeInACallbackStartsNextFrame) {
  GameObject& o = scene.CreateObject("o");
  TweenHandle second;
  // A duration of zero ends in the tween's first frame, so the callback adds a new tween while the
  // engine is still running that frame. If the new one ran in the same frame, y would already be 1
  // after the first.
  DoLocalMove(o.transform(), {1, 0, 0}, 0).OnComplete([&] {
    second = DoLocalMove(o.transform(), {1, 1, 0}, 0);
  });
  Frames(1);
  EXPECT_EQ(o.transform().localPosition(), (Vec3{1, 0, 0}));
  EXPECT_TRUE(second.IsActive());
  Frames(1);
  EXPECT_EQ(o.transform().localPosition(), (Vec3{1, 1, 0}));
}

TEST_F(TweenTest, ColorAndFadeAndRelativeValues) {
  struct Tint : Component, IColorTarget {
    Color c = Color::White();
    Color GetTweenColor() const override { return c; }
    void SetTweenColor(Color v) override { c = v; }
  };
  GameObject& o = scene.CreateObject("o");
  Tint& tint = o.AddComponent<Tint>();
  DoColor(tint, {0.2f, 0.4f, 0.6f, 1}, 0.5);
  Seconds(0.5);
  EXPECT_EQ(tint.c, (Color{0.2f, 0.4f, 0.6f, 1}));
  // The fade changes alpha and leaves red, green and blue alone. InOutBack overshoots on the way,
  // but the end must still be exactly 0.25.
  DoFade(tint, 0.25f, 0.5).SetEase(Ease::InOutBack);
  Seconds(0.5);
  EXPECT_EQ(tint.c, (Color{0.2f, 0.4f, 0.6f, 0.25f}));

  o.transform().SetLocalPosition({1, 1, 0});
  // Relative makes the end an offset from the start: (1, 1, 0) plus (2, -1, 0) is (3, 0, 0).
  DoLocalMove(o.transform(), {2, -1, 0}, 0.5).SetRelative();
  Vec2 size{1, 1};
  DoSize(tint, [&] { return size; }, [&](Vec2 s) { size = s; }, {4, 3}, 0.5);
  Seconds(0.5);
  EXPECT_EQ(o.transform().localPosition(), (Vec3{3, 0, 0}));
  EXPECT_EQ(size, (Vec2{4, 3}));
}

// A finished tween's memory serves the next one of its size: after the first few, a
// level's flights and presses take nothing from the heap.
TEST_F(TweenTest, AFinishedTweensMemoryServesTheNextOfItsSize) {
  GameObject& o = scene.CreateObject("o");
  // Only the address is kept, to be compared later. It must not be read through, as that tween is
  // gone by then.
  const Tween* first = DoMove(o.transform(), {1, 0, 0}, 0.1).Lock().get();
  Seconds(0.5);
  // The engine must have let go of the first tween before the second is made, or its memory would
  // not be free to take.
  EXPECT_EQ(engine.Count(), 0u);
  const Tween* second = DoMove(o.transform(), {2, 0, 0}, 0.1).Lock().get();
  EXPECT_EQ(second, first);
  Seconds(0.5);
  EXPECT_EQ(o.transform().position(), (Vec3{2, 0, 0})) << "the reused one runs as a new one";
  void* big = TweenBlocks::Take(4096);  // beyond the sizes kept: the heap's, and back to it
  // Give is told the same size that was taken, since the size decides where the block goes.
  TweenBlocks::Give(big, 4096);
}

// Paused tweens leave the frame's run; played again they run where they were, and
// one played from inside the frame runs at once only if it comes after the one that
// played it, as it would had it stayed in the run.
TEST_F(TweenTest, PausedTweenPlayedAgainRunsInItsOldPlace) {
  // Each tween adds its letter to the string when it updates, so one frame's run order reads as
  // text. They last 10 s, far longer than the few frames here, so none ends by itself.
  GameObject& o = scene.CreateObject("o");
  std::string order;
  std::function<void()> afterA, afterC;
  auto make = [&](char name, std::function<void()>* after) {
    return DoLocalMove(o.transform(), {1, 0, 0}, 10).SetId(std::string(1, name)).OnUpdate([&order, name, after] {
      order += name;
      // The slot is looked up on every update, so a test can fill it after the tween is made. The
      // exchange empties it before the call, so an action runs once.
      if (after && *after) std::exchange(*after, nullptr)();
    });
  };
  TweenHandle a = make('a', &afterA), b = make('b', nullptr), c = make('c', &afterC);
  Frames(1);
  b.Pause();
  Frames(2);
  order.clear();
  // Played between frames, b takes its place between a and c again instead of going to the end.
  b.Play();
  Frames(1);
  EXPECT_EQ(order, "abc");

  EXPECT_EQ(engine.Pause("c"), 1);
  Frames(1);
  order.clear();
  // The turn of c is still to come when a plays it, so it runs in this same frame.
  afterA = [&] { engine.Play("c"); };
  Frames(1);
  EXPECT_EQ(order, "abc");

  a.Pause();
  Frames(1);
  order.clear();
  // By the time c plays it, the turn of a has passed, so this frame gives "bc" and a is first
  // again in the next.
  afterC = [&] { a.Play(); };
  Frames(1);
  EXPECT_EQ(order, "bc");
  order.clear();
  Frames(1);
  EXPECT_EQ(order, "abc");
  EXPECT_EQ(engine.Count(), 3u);
}

TEST_F(TweenTest, PausedTweenStillDiesWithItsTarget) {
  GameObject& o = scene.CreateObject("o");
  TweenHandle h = DoLocalMove(o.transform(), {1, 0, 0}, 1);
  // A paused tween is out of the frame's run, so its target's death has to reach it another way.
  // No engine update comes between the destruction and the checks: the flush alone must be enough.
  h.Pause();
  Frames(2);
  ASSERT_EQ(engine.Count(), 1u);
  scene.Destroy(o);
  scene.FlushDestroyed();
  EXPECT_FALSE(h.IsActive());
  EXPECT_EQ(engine.Count(), 0u);
  // Playing a dead tween does nothing and must not bring it back into the run.
  h.Play();
  Frames(1);
  EXPECT_FALSE(h.IsActive());
}

}  // namespace
}  // namespace rb
