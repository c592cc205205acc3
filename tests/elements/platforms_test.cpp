#include "elements/drop_platfrom.h"
#include "elements_test.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/physics/rigidbody_2d.h"

namespace rb {
namespace {

class PlatformsTest : public ElementsTest {
 protected:
  // Puts `who` just onto a platform at the origin for one step, then takes it away,
  // so each call is exactly one new contact.
  void Touch(GameObject& who) {
    who.transform().SetPosition({0, 0.59f, 0});
    who.GetComponent<Rigidbody2D>()->SetVelocity({0, -1});
    game_->Step(2);
    who.transform().SetPosition({20, 20, 0});
    who.GetComponent<Rigidbody2D>()->SetVelocity({0, 0});
  }
  // A platform at the origin and the ball parked out of reach, settled for two frames.
  void Place(const char* path) {
    platform_ = Spawn(path, {0, 0, 0});
    ball_ = Spawn("FixtureBall", {20, 20, 0});
    ASSERT_TRUE(platform_ && ball_);
    rb_ = platform_->GetComponent<Rigidbody2D>();
    game_->Step(2);
  }
  static float Y(GameObject& object) { return object.transform().position().y; }
  static std::string Playing(GameObject& platform) {
    return platform.GetComponentInChildren<SkeletonAnimation>()->CurrentAnimationName();
  }

  GameObject* platform_ = nullptr;
  GameObject* ball_ = nullptr;
  Rigidbody2D* rb_ = nullptr;
};

TEST_F(PlatformsTest, FallingPlatformFallsAfterHalfASecondAndIsHomeThreeSecondsLater) {
  ASSERT_NO_FATAL_FAILURE(Place("Elements/DropPlatfrom"));
  Touch(*ball_);
  game_->StepSeconds(0.35);
  EXPECT_EQ(rb_->bodyType(), RigidbodyType2D::Kinematic) << "holds during the delay";
  EXPECT_FLOAT_EQ(Y(*platform_), 0);
  game_->StepSeconds(0.25);
  EXPECT_EQ(rb_->bodyType(), RigidbodyType2D::Dynamic);
  game_->StepSeconds(2.7);
  EXPECT_LT(Y(*platform_), -1) << "still falling just before the return";
  game_->StepSeconds(0.3);
  EXPECT_EQ(rb_->bodyType(), RigidbodyType2D::Kinematic);
  EXPECT_FLOAT_EQ(Y(*platform_), 0);
  EXPECT_FLOAT_EQ(rb_->velocity().y, 0);
}

TEST_F(PlatformsTest, PlatformsIgnoreWhatIsNotTheBall) {
  for (const char* path : {"Elements/DropPlatfrom", "Elements/DropPlatfrom_2"}) {
    SCOPED_TRACE(path);
    Restart();
    GameObject* platform = Spawn(path, {0, 0, 0});
    GameObject* rock = Spawn("FixtureRock", {20, 20, 0});
    ASSERT_TRUE(platform && rock);
    game_->Step(2);
    Touch(*rock);
    game_->StepSeconds(1);
    auto* rb = platform->GetComponent<Rigidbody2D>();
    EXPECT_EQ(rb->bodyType(), RigidbodyType2D::Kinematic);
    EXPECT_TRUE(rb->simulated());
    EXPECT_FLOAT_EQ(Y(*platform), 0);
  }
}

// Each bounce restarts the timers: the platform vanishes only 0.5 s after the last
// one, comes back at home 3 s after that and settles to idle once re-formed.
TEST_F(PlatformsTest, CrumblingPlatformKeepsShakingWhileBouncedOn) {
  ASSERT_NO_FATAL_FAILURE(Place("Elements/DropPlatfrom_2"));
  EXPECT_EQ(Playing(*platform_), DropPlatfrom_2::kIdle);
  for (int bounce = 0; bounce < 5; ++bounce) {
    Touch(*ball_);
    game_->StepSeconds(0.3);
    EXPECT_TRUE(rb_->simulated()) << "bounce " << bounce;
    EXPECT_EQ(Playing(*platform_), DropPlatfrom_2::kLoop);
  }
  game_->StepSeconds(0.3);
  EXPECT_FALSE(rb_->simulated()) << "gone 0.5 s after the last bounce";
  EXPECT_EQ(Playing(*platform_), DropPlatfrom_2::kEnd);
  game_->StepSeconds(2.8);
  EXPECT_FALSE(rb_->simulated());
  game_->StepSeconds(0.2);
  EXPECT_TRUE(rb_->simulated());
  EXPECT_EQ(Playing(*platform_), DropPlatfrom_2::kAppear);
  game_->StepSeconds(1);
  EXPECT_EQ(Playing(*platform_), DropPlatfrom_2::kIdle);
}

// Revive puts a vanished platform_ home, but the ball_ passes through it until it re-forms.
TEST_F(PlatformsTest, RevivedWhileGoneStaysPassableUntilItReforms) {
  ASSERT_NO_FATAL_FAILURE(Place("Elements/DropPlatfrom_2"));
  Touch(*ball_);
  game_->StepSeconds(1);
  ASSERT_FALSE(rb_->simulated());
  platform_->transform().SetPosition({0, -2, 0});
  platform_->GetComponent<DropPlatfrom_2>()->Revive();
  EXPECT_FLOAT_EQ(Y(*platform_), 0);
  EXPECT_FALSE(rb_->simulated());

  ball_->transform().SetPosition({0, 1, 0});
  ball_->GetComponent<Rigidbody2D>()->SetVelocity({0, -2});
  game_->StepSeconds(1);
  EXPECT_LT(Y(*ball_), -0.5f) << "fell through the gone platform_";

  ball_->transform().SetPosition({20, 20, 0});
  ball_->GetComponent<Rigidbody2D>()->SetVelocity({0, 0});
  game_->StepSeconds(1.6);
  EXPECT_TRUE(rb_->simulated());
  EXPECT_FLOAT_EQ(Y(*platform_), 0);
}

// A level left while a platform_ waits (replay, next, menu) leaves no timer behind.
TEST_F(PlatformsTest, TimersDieWithTheLevel) {
  for (const char* path : {"Elements/DropPlatfrom", "Elements/DropPlatfrom_2"}) {
    SCOPED_TRACE(path);
    Restart();
    GameObject* map = Spawn("Ground", {0, -30, 0});
    GameObject* platform = Spawn(path, {0, 0, 0});
    GameObject* ball = Spawn("FixtureBall", {20, 20, 0});
    ASSERT_TRUE(map && platform && ball);
    platform->transform().SetParent(&map->transform(), true);
    game_->Step(2);
    std::size_t before = scene().gameTimers().Count();
    Touch(*ball);
    game_->StepSeconds(0.2);
    EXPECT_GT(scene().gameTimers().Count(), before);
    scene().Destroy(*map);
    game_->Step(2);
    EXPECT_EQ(scene().gameTimers().Count(), before);
    game_->StepSeconds(4);
  }
}

}  // namespace
}  // namespace rb
