/*
 * Drives the tween component the way content does: JSON fields go through the component registry,
 * the result is attached to a scene object, and stepped frames show what it does to transforms and
 * colours. Load is the way in for these tests, and the fixture's engine runs the tweens the
 * components make. The cases cover the two clocks, control by id and by method, looks that are put
 * off until drawn, the shake share, and what happens when a colour target is missing or destroyed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "platform/base/log.h"
#include "platform/scene/component_registry.h"
#include "platform/tween/color_target.h"
#include "platform/tween/register_tween_components.h"
#include "platform/tween/tween_animation.h"
#include "tween_fixture.h"

namespace rb {
namespace {

// The least a colour tween can drive. Being a Component matters too: destroying it is what ends
// the tweens that write to it.
struct Tint : Component, IColorTarget {
  Color c = Color::White();
  Color GetTweenColor() const override { return c; }
  void SetTweenColor(Color v) override { c = v; }
};

// Stands for a renderer: its work ends in the picture.
struct Picture : Component {
  // An object holding this may have its endless look put off; "eager" below has none and moves
  // every frame.
  bool OnlyDrawn() const override { return true; }
};

class TweenAnimationTest : public TweenFixture {
 protected:
  // Reads the component from template JSON, as content does.
  TweenAnimation& Load(GameObject& o, nlohmann::json fields) {
    // Create finds the class by its "type" text, so registration comes first. It runs on each
    // Load, so it has to stand being repeated within one process.
    RegisterTweenComponents();
    fields["type"] = "TweenAnimation";
    LoadContext ctx;
    // Errors go to the fixture's list, which outlives this context, so the failure message below
    // can quote the first of them.
    ctx.errors = &loadErrors;
    auto c = ComponentRegistry::Instance().Create(fields, ctx);
    EXPECT_TRUE(c) << (loadErrors.empty() ? "" : loadErrors[0].ToString());
    // The raw pointer is taken before the move empties c. The object owns the component from then
    // on, so the returned reference lasts only as long as the object keeps it.
    auto* a = static_cast<TweenAnimation*>(c.get());
    o.AttachComponent(std::move(c));
    return *a;
  }
  std::vector<JsonError> loadErrors;
};

TEST_F(TweenAnimationTest, EntranceAnimationRestartsWhileTheGameIsPaused) {
  GameObject& screen = scene.CreateObject("screen");
  GameObject& panel = scene.CreateObject("panel", &screen.transform());
  GameObject& other = scene.CreateObject("other", &screen.transform());
  TweenAnimation& enter = Load(panel, {{"_type", "LocalMove"}, {"_endValue", {0, 3, 0}}, {"_duration", 0.5},
                                       {"_ease", "OutBack"}, {"_ignoreTimeScale", true}, {"_id", "enter"}});
  Load(other, {{"_type", "Scale"}, {"_endValue", {2, 2, 2}}, {"_duration", 0.5}, {"_id", "idle"}});
  // 30 real steps of 1/60 s make the full 0.5 s, while the game clock gets nothing: only the
  // panel, which ignores the time scale, may move.
  Frames(30, 0.0, 1.0 / 60);  // time scale 0
  EXPECT_EQ(panel.transform().localPosition(), (Vec3{0, 3, 0}));
  EXPECT_EQ(other.transform().localScale(), (Vec3{1, 1, 1}));
  EXPECT_TRUE(enter.IsComplete());

  // The search starts at the parent and finds the panel below it. The return value counts the
  // matches, so "idle" is left out. The start pose must be back at once, before another frame
  // runs.
  EXPECT_EQ(TweenAnimation::RestartById(screen, "enter"), 1);
  EXPECT_EQ(panel.transform().localPosition(), (Vec3{0, 0, 0}));
  Frames(30, 0.0, 1.0 / 60);
  EXPECT_EQ(panel.transform().localPosition(), (Vec3{0, 3, 0}));
  EXPECT_EQ(other.transform().localScale(), (Vec3{1, 1, 1}));
}

// An endless look on an object that only draws waits for the picture (or for a control)
// and is then exactly where a tween run every frame would be; anything else runs every frame.
TEST_F(TweenAnimationTest, AnIdleLookOnAPictureCatchesUpWhenDrawnOrControlled) {
  // One swing takes 0.5 s, so after 20 frames (0.33 s) a tween that runs is well away from scale
  // 1, and one that waits is still exactly on it.
  nlohmann::json pulse = {{"_type", "Scale"}, {"_endValue", {2, 2, 2}}, {"_duration", 0.5}, {"_ease", "InOutSine"},
                          {"_loops", -1}, {"_loopType", "Yoyo"}};
  GameObject& lazy = scene.CreateObject("lazy");
  lazy.AttachComponent(std::make_unique<Picture>());
  TweenAnimation& look = Load(lazy, pulse);
  GameObject& eager = scene.CreateObject("eager");  // nothing draws here: a reader may look
  Load(eager, pulse);
  GameObject& finite = scene.CreateObject("finite");
  finite.AttachComponent(std::make_unique<Picture>());
  // With a single loop the tween has an end to reach, so it runs every frame even though its
  // object only draws.
  nlohmann::json once = pulse;
  once["_loops"] = 1;
  Load(finite, once);

  Frames(20);
  EXPECT_EQ(lazy.transform().localScale(), (Vec3{1, 1, 1})) << "not run every frame";
  EXPECT_NE(eager.transform().localScale(), (Vec3{1, 1, 1}));
  EXPECT_NE(finite.transform().localScale(), (Vec3{1, 1, 1}));
  // Pays the time owed in one go. The look must land where "eager" got to in 20 small steps.
  engine.CatchUpAmbient();
  EXPECT_NEAR(lazy.transform().localScale().x, eager.transform().localScale().x, 1e-5f);

  // A pause first takes the time owed, then holds.
  Frames(7);
  look.DoPause();
  const float paused = lazy.transform().localScale().x;
  EXPECT_NEAR(paused, eager.transform().localScale().x, 1e-5f);
  Frames(30);
  engine.CatchUpAmbient();
  EXPECT_EQ(lazy.transform().localScale().x, paused) << "paused time is not owed";
  look.DoPlay();
  // 27 frames ran before the pause and 10 after it. That is 0.62 s, on the way back from the peak,
  // so the scale differs from the paused one.
  Frames(10);
  engine.CatchUpAmbient();
  EXPECT_NE(lazy.transform().localScale().x, paused);
  // The finite tween finished long ago but still counts, since the component keeps it for a
  // restart. Killing the look leaves the other two.
  EXPECT_EQ(engine.Count(), 3u);
  look.DoKill();
  engine.CatchUpAmbient();
  EXPECT_EQ(engine.Count(), 2u);
}

TEST_F(TweenAnimationTest, PlayPauseRewindAndKill) {
  GameObject& o = scene.CreateObject("o");
  TweenAnimation& a = Load(o, {{"_type", "Rotate"}, {"_endValue", {0, 0, 90}}, {"_duration", 1}, {"_ease", "Linear"},
                               {"_autoPlay", false}, {"_delay", 0.5}, {"_loops", 2}, {"_loopType", "Yoyo"}});
  Seconds(1);
  EXPECT_EQ(o.transform().localEulerAngles().z, 0);  // not auto-played
  a.DoPlay();
  // Of this second 0.5 s is delay, so the turn is half done: 45 of 90 degrees.
  Seconds(1);
  EXPECT_NEAR(o.transform().localEulerAngles().z, 45, 1e-3f);
  a.DoPause();
  Seconds(1);
  EXPECT_NEAR(o.transform().localEulerAngles().z, 45, 1e-3f);
  a.DoRewind();
  EXPECT_EQ(o.transform().localEulerAngles().z, 0);
  a.DoPlay();
  // Rewinding brings the delay back as well: 0.5 s of waiting and two loops of 1 s make 2.5 s.
  Seconds(2.5);
  EXPECT_EQ(o.transform().localEulerAngles().z, 0);  // yoyo twice: back where it began
  a.DoKill();
  EXPECT_FALSE(a.tween().IsActive());
  a.DoRestart();  // made again from where it stands
  // Delay plus one loop ends on the yoyo's turning point, so z is exactly 90.
  Seconds(1.5);
  EXPECT_EQ(o.transform().localEulerAngles().z, 90);
}

// An authored shake reaches only the engine's shake share of its strength (calm players).
TEST_F(TweenAnimationTest, ShakeReachesTheEnginesShareOfItsStrength) {
  float reach[2] = {0, 0};
  for (int calm : {0, 1}) {
    // Set before Load, so the share already holds when the shake is made.
    engine.shakeShare = calm ? 0.25f : 1.0f;
    GameObject& o = scene.CreateObject("o");
    Load(o, {{"_type", "ShakePosition"}, {"_endValue", {0.8, 0, 0}}, {"_duration", 1}, {"_vibrato", 20}});
    for (int i = 0; i < 60; ++i) {
      // Stepping frame by frame catches the peak, which a single look at the end would miss
      // because the shake has settled by then.
      Frames(1);
      reach[calm] = std::max(reach[calm], std::abs(o.transform().localPosition().x));
    }
    // The frame after it flushes the object, so the next round begins with a new one at the
    // origin.
    scene.Destroy(o);
    Frames(1);
  }
  EXPECT_GT(reach[0], 0.4f);
  EXPECT_GT(reach[1], 0.0f) << "it still shakes";
  EXPECT_LE(reach[1], 0.2f + 1e-5f) << "a quarter of 0.8 at most";
}

TEST_F(TweenAnimationTest, FadeNeedsAColourTarget) {
  std::vector<std::string> errors;
  auto sink = Log::AddCaptureSink([&](LogLevel level, std::string_view text) {
    // Only the Error level is collected, so other log lines can't upset the count below.
    if (level == LogLevel::Error) errors.emplace_back(text);
  });
  GameObject& plain = scene.CreateObject("plain");
  Load(plain, {{"_type", "Fade"}, {"_endAlpha", 0.0}});
  Frames(1);
  ASSERT_EQ(errors.size(), 1u);
  // The message has to name the object, so an author can find the faulty content.
  EXPECT_NE(errors[0].find("plain"), std::string::npos);

  GameObject& tinted = scene.CreateObject("tinted");
  Tint& tint = tinted.AddComponent<Tint>();
  Load(tinted, {{"_type", "Fade"}, {"_endAlpha", 0.25}, {"_duration", 0.5}});
  // The delay equals the fade's length, so the two tweens take turns on the same colour and don't
  // overwrite each other. The last two hex digits are alpha: 80 is 128 of 255.
  Load(tinted, {{"_type", "Color"}, {"_endColor", "#ff000080"}, {"_duration", 0.5}, {"_delay", 0.5}});
  Seconds(0.5);
  EXPECT_EQ(tint.c, (Color{1, 1, 1, 0.25f}));
  Seconds(0.5);
  EXPECT_EQ(tint.c, (Color{1, 0, 0, 128 / 255.0f}));
  // Destroying the target kills its tweens with it.
  scene.Destroy(tint);
  // The components are still on the object and are counted by the restart, but with no colour
  // target left no tween may stay in the engine.
  scene.FlushDestroyed();
  EXPECT_EQ(TweenAnimation::RestartById(tinted, ""), 2);
  Seconds(1);
  EXPECT_EQ(engine.Count(), 0u);
}

}  // namespace
}  // namespace rb
