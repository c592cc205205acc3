/*
 * Checks how a rigid body moves, takes forces and stays in step with its object's transform. Most
 * tests build a body, run a known number of 0.02 s steps and compare the result with the closed
 * formula. Others change the scene between steps, by moving, deactivating or destroying something,
 * and check that the body and its colliders follow.
 */
#include "platform/physics/rigidbody_2d.h"

#include "physics_scene_fixture.h"

namespace rb {
namespace {

using Rigidbody2DTest = PhysicsSceneTest;

TEST_F(Rigidbody2DTest, FallsUnderGravityUnlessItsScaleIsZero) {
  GameObject& falling = Ball({0, 0});
  GameObject& floating = Ball({5, 0});
  floating.GetComponent<Rigidbody2D>()->SetGravityScale(0);
  Run(50);  // one second
  // Semi-implicit Euler over 50 steps: g·dt²·n(n+1)/2 = 5.0 units.
  EXPECT_NEAR(Pos(falling).y, -5.0f, 0.05f);
  // Velocity grows by 9.81·0.02 each step, so 50 steps give 9.81.
  EXPECT_NEAR(falling.GetComponent<Rigidbody2D>()->velocity().y, -9.81f, 0.01f);
  EXPECT_EQ(Pos(floating), Vec2(5, 0));
  EXPECT_EQ(floating.GetComponent<Rigidbody2D>()->velocity(), Vec2(0, 0));
}

TEST_F(Rigidbody2DTest, ImpulseActsAtOnceAndForceOverOneStep) {
  GameObject& a = Object("A", {0, 0});
  GameObject& b = Object("B", {5, 0});
  for (GameObject* o : {&a, &b}) {
    auto& body = o->AddComponent<Rigidbody2D>();
    o->AddComponent<BoxCollider2D>().SetSize({2, 2});  // 4 kg at density 1...
    body.SetMass(2);                                    // ...but the body asks for 2
    body.SetGravityScale(0);
    EXPECT_NEAR(body.mass(), 2.0f, 1e-5f);
  }
  auto& impulse = *a.GetComponent<Rigidbody2D>();
  auto& force = *b.GetComponent<Rigidbody2D>();
  impulse.AddForce({10, 0}, ForceMode2D::Impulse);
  force.AddForce({10, 0});
  // The impulse changes velocity before any step: 10 / 2 kg = 5. The force waits for the step and
  // then adds 10 / 2 · 0.02 = 0.1.
  EXPECT_NEAR(impulse.velocity().x, 5.0f, 1e-5f);
  EXPECT_EQ(force.velocity().x, 0.0f);
  Run(1);
  EXPECT_NEAR(force.velocity().x, 0.1f, 1e-5f);  // F/m·dt
  Run(1);
  EXPECT_NEAR(force.velocity().x, 0.1f, 1e-5f);  // the force lasted one step only
  EXPECT_NEAR(impulse.velocity().x, 5.0f, 1e-5f);
}

TEST_F(Rigidbody2DTest, AngularVelocityAndRotationAreInDegrees) {
  GameObject& o = Ball({0, 0});
  auto& body = *o.GetComponent<Rigidbody2D>();
  body.SetGravityScale(0);
  // With drag the spin would decay, and one second at 90 degrees per second would fall short of 90
  // degrees.
  body.SetAngularDrag(0);
  body.SetAngularVelocity(90);
  Run(50);
  EXPECT_NEAR(body.angularVelocity(), 90.0f, 1e-3f);
  EXPECT_NEAR(body.rotation(), 90.0f, 0.01f);
  EXPECT_NEAR(o.transform().rotationZ(), 90.0f, 0.01f);

  float before = body.angularVelocity();
  body.AddTorque(0.5f, ForceMode2D::Impulse);
  // Impulse over inertia is in radians per second; 57.29578 converts it to degrees.
  EXPECT_NEAR(body.angularVelocity() - before, 0.5f / body.inertia() * 57.29578f, 1e-2f);

  // The body is still spinning here, so the unchanged angle shows that freezing stops the
  // rotation.
  body.SetFreezeRotation(true);
  float rotation = body.rotation();
  Run(10);
  EXPECT_NEAR(body.rotation(), rotation, 1e-4f);
}

TEST_F(Rigidbody2DTest, TimeScaleZeroStepKeepsEverything) {
  Ground({0, -1}, {10, 1});
  GameObject& o = Ball({0, 0});
  auto& body = *o.GetComponent<Rigidbody2D>();
  body.SetVelocity({1, 2});
  int events = 0;
  o.GetComponent<CircleCollider2D>()->bag() +=
      o.GetComponent<CircleCollider2D>()->onCollisionEnter().Connect([&](const Collision2D&) { ++events; });
  // The ball's bottom and the ground's top are both at y = -0.5, so a real step could report a
  // contact. Zero and negative steps must neither do that nor apply gravity or motion.
  for (double dt : {0.0, 0.0, -0.02}) world.Step(dt);
  EXPECT_EQ(Pos(o), Vec2(0, 0));
  EXPECT_EQ(body.velocity(), Vec2(1, 2));
  EXPECT_EQ(events, 0);
}

TEST_F(Rigidbody2DTest, CodeMovesTeleportDynamicBodies) {
  GameObject& o = Ball({0, 0});
  o.GetComponent<Rigidbody2D>()->SetGravityScale(0);
  o.GetComponent<Rigidbody2D>()->SetVelocity({1, 0});
  Run(5);
  o.transform().SetPosition({10, 10, 3});
  Run(1);
  // The step starts from the new place and keeps the old velocity: 10 + 1·0.02 = 10.02.
  EXPECT_NEAR(Pos(o).x, 10.02f, 1e-4f);
  EXPECT_NEAR(Pos(o).y, 10.0f, 1e-4f);
  EXPECT_EQ(o.transform().position().z, 3.0f);  // depth is the object's own
  EXPECT_NEAR(o.GetComponent<Rigidbody2D>()->velocity().x, 1.0f, 1e-5f);
}

// Colliders join the nearest body whatever the order components arrive in, and
// fall back to a static body of their own when it goes.
TEST_F(Rigidbody2DTest, CollidersFollowTheirBody) {
  GameObject& o = Object("Crate", {0, 0});
  auto& box = o.AddComponent<BoxCollider2D>();
  GameObject& child = scene.CreateObject("Lid", &o.transform());
  child.transform().SetLocalPosition({0, 1, 0});
  auto& lid = child.AddComponent<CircleCollider2D>();
  EXPECT_EQ(box.attachedRigidbody(), nullptr);
  auto& body = o.AddComponent<Rigidbody2D>();
  EXPECT_EQ(box.attachedRigidbody(), &body);
  EXPECT_EQ(lid.attachedRigidbody(), &body);
  Run(10);
  EXPECT_LT(Pos(o).y, -0.1f);
  // Both colliders belong to the one falling body, so the lid stays 1 unit above the crate.
  EXPECT_NEAR(Pos(child).y - Pos(o).y, 1.0f, 1e-4f);

  // Destroys the component alone; the object and its colliders live on.
  scene.Destroy(body);
  scene.FlushDestroyed();
  EXPECT_EQ(box.attachedRigidbody(), nullptr);
  EXPECT_EQ(box.shapeCount(), 1);
  Vec2 rest = Pos(o);
  Run(10);
  EXPECT_EQ(Pos(o), rest);
}

TEST_F(Rigidbody2DTest, InactiveObjectStopsItsBodyAndComesBackWhereItWasPut) {
  GameObject& o = Ball({0, 0});
  o.SetActive(false);
  Run(10);
  EXPECT_EQ(Pos(o), Vec2(0, 0));
  // Moved while inactive: the body must resume from here, not from where it was stopped.
  o.transform().SetPosition({3, 0, 0});
  o.SetActive(true);
  Run(1);
  EXPECT_NEAR(Pos(o).x, 3.0f, 1e-5f);
  // One step of gravity is enough to show that it moves again, by about 9.81·0.02² = 0.004.
  EXPECT_LT(Pos(o).y, 0.0f);
}

}  // namespace
}  // namespace rb
