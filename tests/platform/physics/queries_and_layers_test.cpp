#include "physics_scene_fixture.h"

namespace rb {
namespace {

using QueriesTest = PhysicsSceneTest;

TEST_F(QueriesTest, RaycastFindsTheNearestColliderOnTheMaskedLayers) {
  Ground({2, 0}, {1, 4}, 3);
  GameObject& far = Ground({6, 0}, {1, 4}, 5);
  GameObject& zone = Ground({1, 0}, {0.5f, 4}, 3);
  zone.GetComponent<BoxCollider2D>()->SetTrigger(true);

  struct Case {
    std::uint32_t mask;
    bool triggers;
    float distance;  // -1: no hit
  };
  const Case cases[] = {
      {PhysicsWorld::kAllLayers, false, 1.5f},  // the near wall; the trigger is skipped
      {PhysicsWorld::kAllLayers, true, 0.75f},  // the trigger when asked for
      {1u << 5, false, 5.5f},                   // only the far wall's layer
      {1u << 7, false, -1},                     // nothing on that layer
  };
  for (const Case& c : cases) {
    auto hit = world.Raycast({0, 0}, {2, 0}, 100, c.mask, c.triggers);
    if (c.distance < 0) {
      EXPECT_FALSE(hit) << c.mask;
      continue;
    }
    ASSERT_TRUE(hit) << c.mask;
    EXPECT_NEAR(hit->distance, c.distance, 1e-3f) << c.mask;
    EXPECT_NEAR(hit->point.x, c.distance, 1e-3f);
    EXPECT_NEAR(hit->normal.x, -1.0f, 1e-4f);
  }
  auto farHit = world.Raycast({0, 0}, {1, 0}, 100, 1u << 5);
  EXPECT_EQ(farHit->collider, far.GetComponent<BoxCollider2D>());
  EXPECT_FALSE(world.Raycast({0, 0}, {1, 0}, 1.0f));  // too short to reach the wall
}

TEST_F(QueriesTest, OverlapCircleListsCollidersOnceEach) {
  GameObject& a = Ground({0, 0}, {1, 1}, 1);
  GameObject& b = Ball({1.2f, 0}, 0.5f, 2);
  b.GetComponent<Rigidbody2D>()->SetGravityScale(0);
  Ground({5, 0}, {1, 1}, 1);
  auto all = world.OverlapCircle({0.5f, 0}, 0.5f);
  EXPECT_EQ(all, (std::vector<Collider2D*>{a.GetComponent<BoxCollider2D>(), b.GetComponent<CircleCollider2D>()}));
  auto masked = world.OverlapCircle({0.5f, 0}, 0.5f, 1u << 2);
  EXPECT_EQ(masked, std::vector<Collider2D*>{b.GetComponent<CircleCollider2D>()});
}

TEST_F(QueriesTest, CollisionMatrixLetsLayersPassThroughEachOther) {
  world.SetLayerCollision(8, 9, false);
  EXPECT_FALSE(world.GetLayerCollision(9, 8));
  EXPECT_TRUE(world.GetLayerCollision(8, 8));
  Ground({0, 0}, {10, 1}, 9);
  GameObject& ghost = Ball({-2, 1.5f}, 0.5f, 8);
  GameObject& solid = Ball({2, 1.5f}, 0.5f, 0);
  Run(50);
  EXPECT_LT(Pos(ghost).y, -1.0f);
  EXPECT_NEAR(Pos(solid).y, 1.0f, 0.02f);

  // Turning it back on and changing an object's layer take effect at the next step.
  solid.SetLayer(8);
  Run(50);
  EXPECT_LT(Pos(solid).y, -1.0f);
}

TEST_F(QueriesTest, KinematicPlatformMovedByItsTransformCarriesABall) {
  GameObject& platform = Object("Platform", {0, 0});
  platform.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
  platform.AddComponent<BoxCollider2D>().SetSize({4, 0.5f});
  GameObject& ball = Ball({0, 0.75f});
  // A free ball would roll back under the platform's friction; this one slides with it.
  ball.GetComponent<Rigidbody2D>()->SetFreezeRotation(true);
  Run(25);  // settle
  ASSERT_NEAR(Pos(ball).y, 0.75f, 0.02f);

  for (int i = 1; i <= 50; ++i) {  // as a tween would: 2 units per second
    platform.transform().SetPosition({0.04f * static_cast<float>(i), 0, 0});
    Run(1);
  }
  EXPECT_NEAR(Pos(platform).x, 2.0f, 1e-4f);  // exactly where it was put
  // Friction takes half a second to bring it up to the platform's speed; a platform
  // teleported without velocity would leave it at 0.
  EXPECT_GT(Pos(ball).x, 1.3f);
  EXPECT_NEAR(ball.GetComponent<Rigidbody2D>()->velocity().x, 2.0f, 0.05f);
  EXPECT_NEAR(Pos(ball).y, 0.75f, 0.02f);
  EXPECT_EQ(platform.GetComponent<Rigidbody2D>()->velocity(), Vec2(0, 0));

  // Lifting carries it up too.
  for (int i = 1; i <= 25; ++i) {
    platform.transform().SetPosition({2, 0.04f * static_cast<float>(i), 0});
    Run(1);
  }
  EXPECT_NEAR(Pos(ball).y, 1.75f, 0.05f);
}

TEST_F(QueriesTest, StaticColliderMovedByCodeMovesItsShape) {
  GameObject& wall = Ground({0, 0}, {1, 1});
  wall.transform().SetPosition({5, 0, 0});
  Run(1);
  EXPECT_FALSE(world.Raycast({-2, 0}, {1, 0}, 4));
  auto hit = world.Raycast({-2, 0}, {1, 0}, 10);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->point.x, 4.5f, 1e-3f);
}

TEST_F(QueriesTest, ObjectScaleAppliesToShapes) {
  GameObject& wall = Ground({0, 0}, {1, 1});
  wall.transform().SetLocalScale({4, 1, 1});
  Run(1);  // scale changes are picked up before the step
  auto hit = world.Raycast({-5, 0}, {1, 0}, 10);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->point.x, -2.0f, 1e-3f);
}

// A step looks only at the transforms that moved: a move or a scale of a parent
// must reach the shapes below it all the same.
TEST_F(QueriesTest, ParentMovedOrScaledCarriesTheShapesBelowIt) {
  GameObject& parent = Object("Parent", {0, 0});
  GameObject& wall = Ground({0, 0}, {1, 1});
  wall.transform().SetParent(&parent.transform());
  Run(1);
  parent.transform().SetPosition({5, 0, 0});
  Run(1);
  auto hit = world.Raycast({-2, 0}, {1, 0}, 10);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->point.x, 4.5f, 1e-3f);

  parent.transform().SetLocalScale({4, 1, 1});
  Run(1);
  hit = world.Raycast({-2, 0}, {1, 0}, 10);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->point.x, 3.0f, 1e-3f);
}

TEST_F(QueriesTest, ObjectMovedThenDestroyedBeforeTheStepLeavesNothingBehind) {
  GameObject& wall = Ground({0, 0}, {1, 1});
  GameObject& ball = Ball({0, 3});
  Run(1);
  wall.transform().SetPosition({5, 0, 0});
  ball.transform().SetPosition({5, 3, 0});
  ball.GetComponent<Rigidbody2D>()->MovePosition({6, 3});
  scene.Destroy(wall);
  scene.Destroy(ball);
  scene.FlushDestroyed();
  Run(2);
  EXPECT_FALSE(world.Raycast({-2, 0}, {1, 0}, 20));
  EXPECT_EQ(world.bodyCount(), 0);
}

}  // namespace
}  // namespace rb
