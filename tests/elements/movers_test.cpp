#include "ball/player.h"
#include "elements/teleport_door.h"
#include "elements_test.h"
#include "flow/canvas_controller.h"
#include "flow/fixed_button.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/physics/slider_joint_2d.h"

namespace rb {
namespace {

using MoversTest = ElementsTest;

Vec3 At(GameObject& object) { return object.transform().position(); }

// Only a ball coming down faster than 0.5 is thrown, and the coil squashes for it.
TEST_F(MoversTest, SpringThrowsOnlyABallComingDown) {
  struct Case {
    float vy;
    bool thrown;
  };
  for (Case c : {Case{-0.6f, true}, Case{-0.5f, false}, Case{-0.4f, false}, Case{0.3f, false}}) {
    SCOPED_TRACE(c.vy);
    Restart();
    GameObject* spring = Spawn("Elements/Spring", {0, 0, 0});
    GameObject* ball = Spawn("Ball", {0, 4, 0});
    ASSERT_TRUE(spring && ball);
    auto* body = ball->GetComponent<Rigidbody2D>();
    body->SetGravityScale(0);
    game_->Step(2);
    body->SetVelocity({0, c.vy});
    MoveTo(*ball->GetComponent<Player>(), {0, 0.9f, 0});
    game_->Step(2);
    auto* coil = spring->GetComponentInChildren<SkeletonAnimation>();
    if (c.thrown) {
      EXPECT_GT(body->velocity().y, 3);
      EXPECT_EQ(coil->CurrentAnimationName(), "animation");
    } else {
      EXPECT_NEAR(body->velocity().y, c.vy, 0.05f);
      EXPECT_EQ(coil->CurrentAnimationName(), "");
    }
  }
}

TEST_F(MoversTest, SpringIgnoresWhatIsNotTheBall) {
  GameObject* spring = Spawn("Elements/Spring", {0, 0, 0});
  GameObject* rock = Spawn("FixtureRock", {0, 4, 0});
  ASSERT_TRUE(spring && rock);
  game_->Step(2);
  rock->GetComponent<Rigidbody2D>()->SetVelocity({0, -2});
  rock->transform().SetPosition({0, 0.8f, 0});
  game_->Step(2);
  EXPECT_EQ(spring->GetComponentInChildren<SkeletonAnimation>()->CurrentAnimationName(), "");
}

class TeleportDoorTest : public ElementsTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Spawn("Controls"));
    pair_ = Spawn("Elements/TeleportDoor", {0, 0, 0});
    ball_ = Spawn("FixtureBall", {-4, 0, 0});
    ASSERT_TRUE(pair_ && ball_);
    game_->Step(2);
    use_ = CanvasController::Singleton()->BtnUse();
  }
  bool Offered() const { return use_->gameObject().activeSelf(); }
  void Press() {
    use_->PointerDown();
    use_->PointerUp();
    game_->Step(3);
  }
  TeleportDoor::Door DoorIn() { return pair_->GetComponent<TeleportDoor>()->door(); }

  GameObject* pair_ = nullptr;
  GameObject* ball_ = nullptr;
  FixedButton* use_ = nullptr;
};

// There and back: the button is offered in either door (also right after arriving,
// whichever of the two trigger events comes first) and taken away outside them.
TEST_F(TeleportDoorTest, ThereAndBackWithTheButtonOnlyInsideADoor) {
  EXPECT_FALSE(Offered());
  Press();
  EXPECT_FLOAT_EQ(At(*ball_).x, -4);

  ball_->transform().SetPosition({0, 0, 0});
  game_->Step(2);
  EXPECT_TRUE(Offered());
  EXPECT_EQ(DoorIn(), TeleportDoor::Door::Door1);
  ball_->GetComponent<Rigidbody2D>()->SetVelocity({0, 0.25f});
  Press();
  EXPECT_NEAR(At(*ball_).x, 6, 0.01f);
  EXPECT_FLOAT_EQ(ball_->GetComponent<Rigidbody2D>()->velocity().y, 0.25f) << "the ball keeps its speed";
  EXPECT_TRUE(Offered());
  EXPECT_EQ(DoorIn(), TeleportDoor::Door::Door2);

  ball_->GetComponent<Rigidbody2D>()->SetVelocity({0, 0});
  Press();
  EXPECT_NEAR(At(*ball_).x, 0, 0.01f);
  EXPECT_EQ(DoorIn(), TeleportDoor::Door::Door1);
  EXPECT_EQ(use_->onDown.Count(), 1u) << "one use operation, however often the ball came in";

  ball_->transform().SetPosition({-4, 0, 0});
  game_->Step(2);
  EXPECT_FALSE(Offered());
  EXPECT_EQ(DoorIn(), TeleportDoor::Door::None);
  EXPECT_TRUE(use_->onDown.empty());
  Press();
  EXPECT_FLOAT_EQ(At(*ball_).x, -4);
}

// A level left with the ball in a door takes the button away with it.
TEST_F(TeleportDoorTest, RemovedPairWithdrawsTheButton) {
  ball_->transform().SetPosition({0, 0, 0});
  game_->Step(2);
  ASSERT_TRUE(Offered());
  scene().Destroy(*pair_);
  game_->Step(2);
  EXPECT_FALSE(Offered());
  EXPECT_TRUE(use_->onDown.empty());
}

// Any body is lifted 12 units with its velocity, as often as it falls in.
TEST_F(MoversTest, LiftZoneRaisesAnyBodyTwelveUnitsKeepingItsSpeed) {
  ASSERT_TRUE(Spawn("Elements/PlatfromTeleport", {0, 0, 0}));
  GameObject* rock = Spawn("FixtureRock", {0, 5, 0});
  ASSERT_TRUE(rock);
  auto* body = rock->GetComponent<Rigidbody2D>();
  game_->Step(2);
  for (int fall = 0; fall < 2; ++fall) {
    SCOPED_TRACE(fall);
    body->SetVelocity({0.5f, -1});
    rock->transform().SetPosition({1, 0.2f, 0});
    game_->Step(2);
    EXPECT_NEAR(At(*rock).y, 12.2f, 0.1f);
    EXPECT_NEAR(At(*rock).x, 1, 0.1f);
    EXPECT_FLOAT_EQ(body->velocity().x, 0.5f);
    EXPECT_FLOAT_EQ(body->velocity().y, -1);
  }
}

class BridgeRollerTest : public ElementsTest {
 protected:
  void Place(const char* path, Vec3 at = {0, 0, 0}) {
    bridge_ = Spawn(path, at);
    ASSERT_TRUE(bridge_);
    wheel_ = bridge_->transform().Find("Wheel")->gameObject().GetComponent<Rigidbody2D>();
    slider_ = bridge_->transform().Find("Deck")->gameObject().GetComponent<SliderJoint2D>();
    ASSERT_TRUE(wheel_ && slider_);
    game_->Step(2);
  }
  float DeckX() const { return slider_->transform().position().x; }

  GameObject* bridge_ = nullptr;
  Rigidbody2D* wheel_ = nullptr;
  SliderJoint2D* slider_ = nullptr;
};

// Units the deck slides per degree the wheel turns, as the template sets it.
constexpr float kSpeed = 0.05f;

// The deck slides as fast as the wheel turns (times _speed): out while the wheel turns
// counter-clockwise, back while it turns clockwise, and it stops with the wheel.
TEST_F(BridgeRollerTest, DeckFollowsTheWheel) {
  ASSERT_NO_FATAL_FAILURE(Place("Elements/BridgeRoller"));
  float home = DeckX();
  for (float turn : {150.f, 0.f, -150.f}) {
    SCOPED_TRACE(turn);
    float from = DeckX();
    for (int frame = 0; frame < 30; ++frame) {
      wheel_->SetAngularVelocity(turn);
      game_->Step(1);
    }
    EXPECT_NEAR(slider_->motor().motorSpeed, wheel_->angularVelocity() * kSpeed, 1e-3f);
    EXPECT_NEAR(slider_->jointSpeed(), turn * kSpeed, 0.3f);
    EXPECT_NEAR(DeckX() - from, turn * kSpeed * 0.5f, 0.3f);
  }
  EXPECT_NEAR(DeckX(), home, 0.3f);
}

// With _autoMoveback the wheel is held at _speedMoveBack whatever turns it, and the
// deck creeps with it.
TEST_F(BridgeRollerTest, AutoMovebackHoldsTheWheelTurning) {
  ASSERT_NO_FATAL_FAILURE(Place("BridgeRollerHeld"));
  float from = DeckX();
  wheel_->SetAngularVelocity(-400);
  game_->StepSeconds(1);
  EXPECT_NEAR(wheel_->angularVelocity(), 50, 1);
  EXPECT_NEAR(DeckX() - from, 50 * kSpeed, 0.2f);
}

// The wheel stands on the ground it is placed on, clear of it, so the real ball sitting
// on top and held right against a post turns it, and the deck slides out at a walking pace.
TEST_F(BridgeRollerTest, BallHeldRightOnTopRollsTheWheelAndTheDeckOut) {
  ASSERT_TRUE(Spawn("DriveControls"));
  ASSERT_TRUE(Spawn("Ground", {0, -0.5f, 0}));
  ASSERT_NO_FATAL_FAILURE(Place("Elements/BridgeRoller", {0, 0.8f, 0}));
  ASSERT_TRUE(Spawn("Wall", {0.8f, 2.4f, 0}));
  ASSERT_TRUE(Spawn("Ball", {-0.1f, 2.3f, 0}));
  game_->Step(10);
  float from = DeckX();
  game_->Hold("right");
  game_->StepSeconds(2);
  EXPECT_GT(slider_->transform().position().x - from, 2.5f);
  EXPECT_GT(wheel_->rotation(), 30) << "the wheel turns counter-clockwise under a ball rolling right";
  game_->StepSeconds(3);
  EXPECT_NEAR(slider_->jointTranslation(), 6, 0.1f) << "out to its limit";
}

}  // namespace
}  // namespace rb
