/*
 * Checks that a sequence plays its parts on one shared timeline and carries on after losing one of
 * them. DoSequence makes the handle, Append, Join and the interval and callback calls lay out the
 * parts, and the fixture's Seconds steps the engine to chosen moments. A log of callback names
 * shows their order as well as their count.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/tween/sequence.h"
#include "platform/tween/transform_tweens.h"
#include "tween_fixture.h"

namespace rb {
namespace {

using SequenceTest = TweenFixture;

TEST_F(SequenceTest, PlaysItsPartsInOrderAndLoopsFromTheStart) {
  GameObject& o = scene.CreateObject("o");
  Transform& t = o.transform();
  std::vector<std::string> log;
  SequenceHandle s = DoSequence(engine);
  // One loop lasts 1 s: move and scale share 0 to 0.5, the gap ends at 0.75, the callback sits
  // there, and the last move fills the rest.
  s.Append(DoLocalMove(t, {1, 0, 0}, 0.5).SetEase(Ease::Linear))
      .Join(DoScale(t, 2.0f, 0.5))
      .AppendInterval(0.25)
      .AppendCallback([&] { log.push_back("middle"); })
      .Append(DoLocalMove(t, {1, 1, 0}, 0.25).SetEase(Ease::Linear));
  s.SetLoops(2).OnStepComplete([&] { log.push_back("step"); }).OnComplete([&] { log.push_back("done"); });

  Seconds(0.25);
  EXPECT_NEAR(t.localPosition().x, 0.5f, 1e-4f);
  Seconds(0.5);  // 0.75 s: both first tweens done, the interval over
  EXPECT_EQ(t.localPosition(), (Vec3{1, 0, 0}));
  EXPECT_EQ(t.localScale(), (Vec3{2, 2, 2}));
  EXPECT_EQ(log, (std::vector<std::string>{"middle"}));
  // At 0.95 s the last move is 0.2 s into its 0.25 s, so y is 0.8.
  Seconds(0.2);
  EXPECT_NEAR(t.localPosition().y, 0.8f, 1e-4f);
  Seconds(0.05);  // the boundary: the loop is done and the next begins at its start
  EXPECT_EQ(log, (std::vector<std::string>{"middle", "step"}));
  EXPECT_NEAR(t.localPosition().x, 0, 1e-4f);
  EXPECT_NEAR(t.localPosition().y, 0, 1e-4f);
  // The second loop starts over from the first tween's start.
  Seconds(0.25);
  EXPECT_NEAR(t.localPosition().x, 0.5f, 1e-4f);
  EXPECT_NEAR(t.localPosition().y, 0, 1e-4f);
  Seconds(0.75);
  EXPECT_EQ(t.localPosition(), (Vec3{1, 1, 0}));
  EXPECT_EQ(log, (std::vector<std::string>{"middle", "step", "middle", "step", "done"}));
  EXPECT_FALSE(s.IsActive());
  EXPECT_EQ(engine.Count(), 0u);
}

TEST_F(SequenceTest, ADeadChildIsDroppedAndTheRestPlaysOn) {
  GameObject& a = scene.CreateObject("a");
  GameObject& b = scene.CreateObject("b");
  int done = 0;
  SequenceHandle s = DoSequence(engine);
  s.Append(DoLocalMove(a.transform(), {1, 0, 0}, 0.5)).Append(DoLocalMove(b.transform(), {1, 0, 0}, 0.5));
  s.OnComplete([&] { ++done; });
  // The first move is halfway when its target goes; 1.25 s in total covers the whole 1 s sequence.
  Seconds(0.25);
  scene.Destroy(a);
  Seconds(1);
  EXPECT_EQ(b.transform().localPosition().x, 1);
  EXPECT_EQ(done, 1);
}

}  // namespace
}  // namespace rb
