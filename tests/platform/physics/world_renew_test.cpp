#include <gtest/gtest.h>

#include <vector>

#include "platform/physics/box_collider_2d.h"
#include "platform/physics/circle_collider_2d.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/scene/scene.h"

namespace rb {
namespace {

// A bare scene with its own world, so two can be compared.
struct Stage {
  Stage() { scene.SetService(&world); }
  void Run(int steps) {
    for (int i = 0; i < steps; ++i) {
      scene.RunFixedUpdate();
      world.Step(Time::kFixedDeltaTime);
    }
  }
  // A floor and a pile of balls dropped on it, stepped for a while: where the balls end up
  // depends on the order Box2D meets their contacts. Returns what it made.
  std::vector<GameObject*> DropPile() {
    std::vector<GameObject*> made;
    GameObject& floor = scene.CreateObject("Floor");
    floor.transform().SetPosition(Vec3(Vec2{0, -1}));
    floor.AddComponent<BoxCollider2D>().SetSize({20, 1});
    made.push_back(&floor);
    for (int i = 0; i < 12; ++i) {
      GameObject& ball = scene.CreateObject("Ball");
      ball.transform().SetPosition(Vec3(Vec2{static_cast<float>(i % 4) * 0.9f, 1.0f + static_cast<float>(i) * 0.8f}));
      ball.AddComponent<Rigidbody2D>();
      ball.AddComponent<CircleCollider2D>().SetRadius(0.5f);
      made.push_back(&ball);
    }
    Run(120);
    return made;
  }
  void DestroyAll(const std::vector<GameObject*>& objects) {
    for (GameObject* o : objects) scene.Destroy(*o);
    scene.FlushDestroyed();
  }
  PhysicsWorld world;  // declared first: it outlives the scene's components
  Scene scene;
};

TEST(PhysicsWorldRenew, AWorldUsedBeforeRunsLikeANewOneOnceRenewed) {
  Stage fresh;
  const std::vector<GameObject*> expected = fresh.DropPile();

  Stage used;
  used.world.SetLayerCollision(3, 4, false);
  // A level played before: its bodies came and went in their own order, which Box2D's
  // free lists and proxy ids remember.
  std::vector<GameObject*> before = used.DropPile();
  for (std::size_t i = 1; i < before.size(); i += 2) used.DestroyAll({before[i]});
  used.Run(30);
  for (std::size_t i = before.size(); i-- > 0;)
    if (i % 2 == 0) used.DestroyAll({before[i]});
  ASSERT_TRUE(used.world.Renew());
  EXPECT_FALSE(used.world.GetLayerCollision(3, 4)) << "the layer matrix is kept";
  const std::vector<GameObject*> again = used.DropPile();

  ASSERT_EQ(again.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const Vec3 a = again[i]->transform().position();
    const Vec3 e = expected[i]->transform().position();
    EXPECT_EQ(a.x, e.x) << "object " << i;
    EXPECT_EQ(a.y, e.y) << "object " << i;
  }
}

TEST(PhysicsWorldRenew, IsRefusedWhileABodyOrColliderLives) {
  Stage stage;
  std::vector<GameObject*> pile = stage.DropPile();
  EXPECT_FALSE(stage.world.Renew());
  EXPECT_EQ(stage.world.bodyCount(), static_cast<int>(pile.size())) << "nothing changed";
  stage.DestroyAll({pile.begin() + 1, pile.end()});
  EXPECT_FALSE(stage.world.Renew()) << "the floor's collider still lives";
  stage.DestroyAll({pile.front()});
  EXPECT_TRUE(stage.world.Renew());
}

}  // namespace
}  // namespace rb
