/*
 * Spawns a map of animated objects, steps the game by set amounts of time, and reads back angles,
 * scales, positions, texture offsets and tween states. SetUp provides the camera and the map, and
 * the helpers find an object by its path inside that map, so they need map_ to point to a living
 * one. Expected values follow from speed times elapsed time, with tolerances for frame steps. The
 * last two tests destroy the map, and the final one spawns a new one before it looks anything up
 * again.
 */
#include <algorithm>
#include <cmath>

#include "elements/anim_shake.h"
#include "elements/punch_anim_custom.h"
#include "elements/rotate_effect.h"
#include "elements_test.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/object_ref.h"
#include "platform/scene/time.h"
#include "progress/assist_settings.h"

namespace rb {
namespace {

class MotionEffectsTest : public ElementsTest {
 protected:
  void SetUp() override {
    camera_ = Spawn("Camera", {0, 0, -10});
    map_ = Spawn("MotionEffects");
    ASSERT_TRUE(camera_ && map_);
  }
  // An unknown path fails the test but returns the map itself, so the caller still gets a valid
  // reference and the test runs on.
  GameObject& At(const std::string& path) {
    GameObject* object = ResolveObjectPath(*map_, path);
    EXPECT_TRUE(object) << path;
    return object ? *object : *map_;
  }
  float Turn(const std::string& path) { return At(path).transform().localEulerAngles().z; }
  Vec2 Offset(const std::string& path) { return At(path).GetComponent<SpriteRenderer>()->textureOffset(); }

  GameObject* camera_ = nullptr;
  GameObject* map_ = nullptr;
};

// A full turn takes _duration; enabling again starts over from no rotation.
TEST_F(MotionEffectsTest, RotateEffectTurnsAndRestartsFromZero) {
  game_->StepSeconds(1.5);
  // 90 degrees in 1.5 s is 60 a second, so a full turn takes 6 s.
  EXPECT_NEAR(Turn("Glow"), 90, 2);
  EXPECT_NEAR(Turn("Rays/Beams"), 270, 4);  // the named target turns, not the holder
  EXPECT_EQ(Turn("Rays"), 0);
  game_->StepSeconds(5);  // past a full turn: it loops on
  // 6.5 s at 60 degrees a second is 390, which reads as 30.
  EXPECT_NEAR(Turn("Glow"), 30, 2);

  auto* effect = At("Glow").GetComponent<RotateEffect>();
  effect->SetEnabled(false);
  EXPECT_FALSE(effect->tween().IsActive());
  effect->SetEnabled(true);
  // No frame has run since enabling, so the reset must happen in the enable call itself.
  EXPECT_EQ(Turn("Glow"), 0);
  game_->StepSeconds(0.5);
  EXPECT_NEAR(Turn("Glow"), 30, 2);
}

TEST_F(MotionEffectsTest, OnlyTheRealTimeRotateEffectTurnsWhilePaused) {
  game_->StepSeconds(1);
  float game = Turn("Glow"), real = Turn("RealTimeGlow");
  // Stopping the game clock leaves real time running: the next second still adds 60 degrees to the
  // real-time effect.
  scene().time().timeScale = 0;
  game_->StepSeconds(1);
  EXPECT_NEAR(Turn("Glow"), game, 0.01f);
  EXPECT_NEAR(Turn("RealTimeGlow"), real + 60, 2);
}

// The coin flip: edge-on after 90 degrees, full width again at 180.
TEST_F(MotionEffectsTest, RotateNarrowsTheWidthAsItSpins) {
  Transform& coin = At("Coin").transform();
  game_->StepSeconds(0.9);
  // 90 degrees in 0.9 s, so the second 0.9 s brings it to 180.
  EXPECT_NEAR(coin.eulerAngles().y, 90, 2);
  EXPECT_NEAR(coin.localScale().x, 0, 0.04f);
  EXPECT_EQ(coin.localScale().y, 1);
  game_->StepSeconds(0.9);
  EXPECT_NEAR(std::abs(coin.localScale().x), 1, 0.01f);
}

TEST_F(MotionEffectsTest, ParallaxLayerFollowsHalfTheCameraSideways) {
  game_->StepSeconds(0.1);
  for (Vec3 to : {Vec3{4, 3, -10}, Vec3{-2, -1, -10}}) {
    camera_->transform().SetPosition(to);
    game_->StepSeconds(0.1);
    // A camera at x 4 puts the layer at 2, and one at -2 puts it at -1; the camera's y changes too
    // but must not move it.
    EXPECT_NEAR(At("Far").transform().position().x, to.x * 0.5f, 1e-4f);
    EXPECT_EQ(At("Far").transform().position().y, 0);
  }
}

// The same game time gives the same offset at 30, 60 or 144 frames a second.
TEST_F(MotionEffectsTest, ScrollOffsetDependsOnlyOnGameTime) {
  for (int fps : {30, 60, 144}) {
    SCOPED_TRACE(fps);
    Restart();
    // Restart needs a new camera and map, and this call also points camera_ and map_ to them.
    SetUp();
    for (int i = 0; i < fps * 3; ++i) game_->engine().Frame(1.0 / fps);
    // The expected offsets use the clock's own reading, so a small difference from 3 s does not
    // count as an error.
    double t = scene().time().time;
    ASSERT_NEAR(t, 3, 0.05);
    // Offsets wrap at 1: after 3 s a speed of 0.5 gives 1.5, read as 0.5.
    auto frac = [](double v) { return static_cast<float>(v - std::floor(v)); };
    EXPECT_NEAR(Offset("Clouds").x, frac(t * 0.3), 1e-4f);
    EXPECT_EQ(Offset("Clouds").y, 0);
    EXPECT_NEAR(Offset("Sky/Quad").x, frac(t * 0.5), 1e-4f);
    EXPECT_NEAR(Offset("Sky/Quad").y, frac(t * 0.2), 1e-4f);
  }
}

// Shakes and punches run on their own; once the map is gone none of them is left.
TEST_F(MotionEffectsTest, NothingOfADestroyedMapRuns) {
  auto* shake = At("Sign").GetComponent<AnimShake>();
  auto* punch = At("Pop").GetComponent<PunchAnimCustom>();
  auto* glow = At("Glow").GetComponent<RotateEffect>();
  EXPECT_FALSE(punch->tween().IsActive());  // played only when asked
  punch->Play();
  float rocked = 0, punched = 0;
  for (int i = 0; i < 60; ++i) {
    game_->Step();
    // The peak over 60 frames is kept, because a single frame could catch the sign near its rest
    // angle.
    rocked = std::max(rocked, std::abs(At("Sign").transform().localEulerAngles().z));
    punched = std::max(punched, std::abs(At("Pop").transform().localScale().x - 1));
  }
  EXPECT_GT(rocked, 0.5f);
  EXPECT_LE(rocked, 5.01f);
  EXPECT_GT(punched, 0.1f);
  TweenHandle tweens[] = {shake->tween(), punch->tween(), glow->tween()};
  // Checked as active first, since a tween that had already ended would pass the check after the
  // destruction without proving anything.
  for (auto& t : tweens) EXPECT_TRUE(t.IsActive());

  scene().Destroy(*map_);
  game_->StepSeconds(0.5);
  for (auto& t : tweens) EXPECT_FALSE(t.IsActive());
}

// A sign built after the choice rocks far less than one built before.
TEST_F(MotionEffectsTest, LessShakeRocksFarLess) {
  float rocked[2] = {0, 0};
  for (bool calm : {false, true}) {
    // The map from SetUp or the previous round goes first, so each measured sign is built under
    // the setting of its own round.
    scene().Destroy(*map_);
    game_->Step();
    AssistSettings::ReducedMotion().SetValue(calm);
    map_ = Spawn("MotionEffects");
    ASSERT_TRUE(map_);
    for (int i = 0; i < 120; ++i) {
      game_->Step();
      // The flag is the index: 0 holds the peak of the full shake, 1 that of the reduced one.
      rocked[calm] = std::max(rocked[calm], std::abs(At("Sign").transform().localEulerAngles().z));
    }
  }
  EXPECT_GT(rocked[1], 0.0f) << "it still rocks";
  EXPECT_LT(rocked[1], rocked[0] * 0.5f) << "a shake of random steps: well under the full one";
}

}  // namespace
}  // namespace rb
