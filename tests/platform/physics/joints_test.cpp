/*
 * Builds small scenes around hinge, slider and wheel joints, steps them and compares where the
 * bodies end up with angles and distances worked out by hand. A joint is made at Start, not when
 * its component is added, so the tests set anchors, motors and limits before calling Run. Run
 * advances the scene and the world together at 50 steps per second, which turns step counts into
 * seconds. The last test covers the end of a joint's life, when its connected body is destroyed.
 */
#include "physics_scene_fixture.h"
#include "platform/physics/hinge_joint_2d.h"
#include "platform/physics/slider_joint_2d.h"
#include "platform/physics/wheel_joint_2d.h"

namespace rb {
namespace {

using JointsTest = PhysicsSceneTest;

TEST_F(JointsTest, HingeToTheWorldHoldsAndItsMotorTurnsInDegrees) {
  GameObject& bar = Object("Bar", {0, 0});
  bar.AddComponent<Rigidbody2D>();
  bar.AddComponent<BoxCollider2D>().SetSize({4, 0.2f});
  auto& hinge = bar.AddComponent<HingeJoint2D>();
  hinge.SetUseMotor(true);
  // No connected body is set, so the bar is pinned to the world. The speed is in degrees per
  // second: 50 steps of 0.02 s at 90 give the 90 degrees checked below.
  hinge.SetMotor({90, 1000});
  EXPECT_FALSE(hinge.IsCreated());  // made at Start
  Run(50);
  EXPECT_TRUE(hinge.IsCreated());
  EXPECT_NEAR(Pos(bar).x, 0.0f, 0.01f);
  EXPECT_NEAR(Pos(bar).y, 0.0f, 0.01f);
  EXPECT_NEAR(bar.GetComponent<Rigidbody2D>()->angularVelocity(), 90.0f, 0.5f);
  EXPECT_NEAR(hinge.jointAngle(), 90.0f, 3.0f);
}

TEST_F(JointsTest, HingeLimitsStopAPendulum) {
  GameObject& pivot = Object("Pivot", {0, 0});
  pivot.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Static);
  GameObject& arm = Object("Arm", {2, 0});
  arm.AddComponent<Rigidbody2D>();
  arm.AddComponent<BoxCollider2D>().SetSize({4, 0.2f});
  auto& hinge = arm.AddComponent<HingeJoint2D>();
  hinge.SetConnectedBody(pivot.GetComponent<Rigidbody2D>());
  hinge.SetAnchor({-2, 0});  // at the pivot
  hinge.SetUseLimits(true);
  hinge.SetLimits({0, -30});  // either order
  Run(100);
  // Swung down 30 degrees about the pivot and held there.
  EXPECT_NEAR(hinge.jointAngle(), -30.0f, 1.5f);
  EXPECT_NEAR(arm.transform().rotationZ(), -30.0f, 1.5f);
  EXPECT_NEAR(Vec2::Distance(Pos(arm), {0, 0}), 2.0f, 0.02f);
  // The arm's centre is 2 units from the pivot, so at -30 degrees its height is 2·sin(-30°) = -1.
  EXPECT_NEAR(Pos(arm).y, -1.0f, 0.05f);
}

TEST_F(JointsTest, SliderMovesAlongItsAxisUpToTheLimit) {
  GameObject& block = Object("Block", {0, 0});
  block.AddComponent<Rigidbody2D>().SetGravityScale(0);
  block.AddComponent<BoxCollider2D>();
  block.transform().SetEulerAngles({0, 0, 90});  // the axis turns with the body: straight up
  auto& slider = block.AddComponent<SliderJoint2D>();
  slider.SetUseMotor(true);
  slider.SetMotor({1, 100});
  slider.SetUseLimits(true);
  slider.SetLimits({0, 0.5f});
  // 25 steps are half a second, which at 1 unit per second covers the 0.5 units the limit allows.
  Run(25);
  EXPECT_NEAR(Pos(block).y, 0.5f, 0.02f);
  EXPECT_NEAR(Pos(block).x, 0.0f, 1e-3f);
  EXPECT_NEAR(slider.jointTranslation(), 0.5f, 0.02f);
  EXPECT_NEAR(block.transform().rotationZ(), 90.0f, 0.01f);
}

TEST_F(JointsTest, WheelHangsOnItsSuspensionAndTheMotorSpinsIt) {
  GameObject& chassis = Object("Chassis", {0, 0});
  // A kinematic body ignores gravity, so the chassis stays put while the wheel hangs from it.
  chassis.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
  chassis.AddComponent<BoxCollider2D>().SetSize({2, 0.4f});
  GameObject& wheel = Ball({0, -1}, 0.3f);
  wheel.GetComponent<CircleCollider2D>()->SetTrigger(true);  // stay clear of the chassis
  auto& joint = chassis.AddComponent<WheelJoint2D>();
  joint.SetConnectedBody(wheel.GetComponent<Rigidbody2D>());
  joint.SetAnchor({0, -1});
  joint.SetUseMotor(true);
  joint.SetMotor({-180, 1000});
  Run(100);
  EXPECT_NEAR(Pos(wheel).x, 0.0f, 1e-3f);
  EXPECT_LT(Pos(wheel).y, -1.0f);  // sagged under its weight
  EXPECT_GT(Pos(wheel).y, -2.0f);
  EXPECT_NEAR(wheel.GetComponent<Rigidbody2D>()->angularVelocity(), -180.0f, 1.0f);
}

TEST_F(JointsTest, DestroyingTheConnectedBodyRemovesTheJoint) {
  GameObject& a = Ball({0, 0});
  GameObject& b = Ball({1, 0});
  auto& hinge = a.AddComponent<HingeJoint2D>();
  hinge.SetConnectedBody(b.GetComponent<Rigidbody2D>());
  Run(1);
  ASSERT_TRUE(hinge.IsCreated());
  scene.Destroy(b);
  // The joint has to be gone as soon as the flush returns, before another step could use the dead
  // body.
  scene.FlushDestroyed();
  EXPECT_FALSE(hinge.IsCreated());
  Run(5);
  EXPECT_FALSE(hinge.IsCreated());  // not silently re-made to the world
}

}  // namespace
}  // namespace rb
