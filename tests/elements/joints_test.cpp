#include "elements/center_of_mass.h"
#include "elements/hinge_joint_2d_map9.h"
#include "elements/wheel_joint_2d_controller.h"
#include "elements_test.h"
#include "platform/physics/hinge_joint_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/physics/wheel_joint_2d.h"

namespace rb {
namespace {

using JointsTest = ElementsTest;

// The cart is parked at each point in turn; the wheels turn round only strictly past an end.
TEST_F(JointsTest, WheelCartReversesOnlyStrictlyPastItsEnds) {
  struct Case {
    const char* cart;
    std::vector<std::pair<Vec3, float>> visits;  // where it is put, the wheel speed expected after
  };
  const Case cases[] = {
      {"FixtureCart",
       {{{0, 0, 0}, 100}, {{-2, 0, 0}, 100}, {{-2.01f, 0, 0}, -100}, {{0, 0, 0}, -100},
        {{2, 0, 0}, -100}, {{2.01f, 0, 0}, 100}, {{-2, 0, 0}, 100}}},
      {"FixtureCartY",
       {{{0, 0, 0}, 100}, {{0, 2, 0}, 100}, {{0, 2.01f, 0}, -100}, {{0, -2, 0}, -100},
        {{0, -2.01f, 0}, 100}, {{0, 0, 0}, 100}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cart);
    Restart();
    GameObject* cart = Spawn(c.cart);
    ASSERT_TRUE(cart);
    auto wheels = cart->GetComponents<WheelJoint2D>();
    ASSERT_EQ(wheels.size(), 2u);
    for (auto [at, speed] : c.visits) {
      SCOPED_TRACE(testing::Message() << "at " << at.x << ", " << at.y);
      cart->transform().SetPosition(at);
      game_->Step(1);
      EXPECT_FLOAT_EQ(cart->GetComponent<WheelJoint2dController>()->drivenSpeed(), speed);
      for (WheelJoint2D* wheel : wheels) {
        EXPECT_TRUE(wheel->useMotor());
        EXPECT_FLOAT_EQ(wheel->motor().motorSpeed, speed);
        EXPECT_FLOAT_EQ(wheel->motor().maxMotorTorque, 10000);
      }
    }
  }
}

// The shipped cart on the ground shuttles between its ends instead of rolling away.
TEST_F(JointsTest, WheelCartOnTheGroundShuttlesBetweenItsEnds) {
  ASSERT_TRUE(Spawn("Ground", {0, -0.5f, 0}));
  GameObject* cart = Spawn("Elements/WheelCart", {0, 0.7f, 0});
  ASSERT_TRUE(cart);
  float lowest = 0, highest = 0;
  for (int i = 0; i < 60 * 30; ++i) {
    game_->Step(1);
    float x = cart->transform().position().x;
    lowest = std::min(lowest, x);
    highest = std::max(highest, x);
  }
  EXPECT_LT(lowest, -3) << "reached the left end";
  EXPECT_GT(highest, 3) << "reached the right end";
  EXPECT_GT(lowest, -4.5f) << "turned back at the left end";
  EXPECT_LT(highest, 4.5f) << "turned back at the right end";
}

// Whatever the crank does, the gate's upper limit stays in -50..0; it is pushed down
// while the crank turns the negative way and creeps back 0.05 degrees per step after.
TEST_F(JointsTest, CoupledHingeLimitStaysWithinRange) {
  GameObject* gate = Spawn("Elements/HingeGate");
  ASSERT_TRUE(gate);
  auto* crank = gate->transform().Find("Crank")->gameObject().GetComponent<Rigidbody2D>();
  auto* second = gate->transform().Find("Gate")->gameObject().GetComponent<HingeJoint2D>();
  auto* map9 = gate->GetComponent<HingeJoint2dMap9>();
  ASSERT_TRUE(crank && second && map9);
  struct Phase {
    float spin;  // degrees per second, held for the whole phase
    int frames;
    float low, high;  // where the upper limit ends
  };
  // 100 frames are 83 steps: 83 x 0.05 degrees back from -50.
  const Phase phases[] = {{5000, 50, 0, 0},      {-5000, 50, -50, -50}, {0, 100, -46, -45.5f},
                          {-300, 20, -50, -50},  {0, 1500, 0, 0}};
  for (const Phase& p : phases) {
    SCOPED_TRACE(testing::Message() << "spin " << p.spin);
    for (int i = 0; i < p.frames; ++i) {
      crank->SetAngularVelocity(p.spin);
      game_->Step(1);
      float upper = second->limits().max;
      ASSERT_GE(upper, -50);
      ASSERT_LE(upper, 0);
      EXPECT_FLOAT_EQ(second->limits().min, -50);
    }
    EXPECT_GE(second->limits().max, p.low - 1e-3f);
    EXPECT_LE(second->limits().max, p.high + 1e-3f);
  }
}

TEST_F(JointsTest, CentreOfMassIsSetAsTemplatesAsk) {
  GameObject* held = Spawn("FixtureHeldCentre");
  GameObject* baked = Spawn("FixtureBakedCentre");
  ASSERT_TRUE(held && baked);
  game_->Step(2);
  auto* heldBody = held->GetComponent<Rigidbody2D>();
  EXPECT_NEAR(heldBody->centerOfMass().x, 0.3f, 1e-5);
  EXPECT_NEAR(heldBody->centerOfMass().y, -0.2f, 1e-5);
  heldBody->SetCenterOfMass({0, 0});
  game_->Step(2);
  EXPECT_NEAR(heldBody->centerOfMass().x, 0.3f, 1e-5) << "held every physics step";
  EXPECT_NEAR(baked->GetComponent<Rigidbody2D>()->centerOfMass().y, -0.4f, 1e-5);
}

}  // namespace
}  // namespace rb
