#include <functional>
#include <utility>

#include "physics_scene_fixture.h"
#include "platform/base/log_capture.h"
#include "platform/base/programming_error.h"
#include "platform/physics/box2d_bridge.h"

namespace rb {

// Runs test code inside Box2D's step, where no game callback runs on its own.
struct PhysicsWorldTestAccess {
  static b2World& Native(PhysicsWorld& world) { return world.native(); }
  static b2ContactListener& Listener(PhysicsWorld& world) { return world.contactListener(); }
};

namespace {

// Passes every contact on to the world; the first to begin inside a step then
// runs the action there, once.
class InsideStep : public b2ContactListener {
 public:
  explicit InsideStep(b2ContactListener& world) : _world(world) {}
  void BeginContact(b2Contact* contact) override {
    _world.BeginContact(contact);
    if (action) std::exchange(action, nullptr)();
  }
  void EndContact(b2Contact* contact) override { _world.EndContact(contact); }
  void PreSolve(b2Contact* contact, const b2Manifold* old) override { _world.PreSolve(contact, old); }
  void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override { _world.PostSolve(contact, impulse); }
  std::function<void()> action;
  b2ContactListener& world() { return _world; }

 private:
  b2ContactListener& _world;
};

// A ball landing on the ground opens the step to the test.
class InsideStepTest : public PhysicsSceneTest {
 protected:
  InsideStepTest() { PhysicsWorldTestAccess::Native(world).SetContactListener(&inside); }
  // The scene's shapes go after this fixture's members.
  ~InsideStepTest() override { PhysicsWorldTestAccess::Native(world).SetContactListener(&inside.world()); }
  int Box2DBodies() { return PhysicsWorldTestAccess::Native(world).GetBodyCount(); }
  // Steps until the action ran; false when nothing touched within two seconds.
  bool RunUntilInside() {
    for (int i = 0; i < 100 && inside.action; ++i) Run(1);
    return !inside.action;
  }

  InsideStep inside{PhysicsWorldTestAccess::Listener(world)};
  testing::LogCapture capture;
  SurviveProgrammingErrors survive;
};

TEST_F(InsideStepTest, ABallMadeInsideTheStepIsMadeRightAfterItAndFalls) {
  Ground({0, -1}, {20, 1});
  Ball({0, 2});
  GameObject* made = nullptr;
  inside.action = [&] { made = &Ball({5, 3}); };
  ASSERT_TRUE(RunUntilInside());
  ASSERT_TRUE(made);
  EXPECT_TRUE(capture.Has("Rigidbody2D on \"Ball\": a body cannot be made inside the physics step"));
  EXPECT_TRUE(capture.Has("Collider2D on \"Ball\": shapes cannot be made inside the physics step"));
  EXPECT_EQ(world.bodyCount(), 3);
  EXPECT_EQ(Box2DBodies(), 3);
  auto* collider = made->GetComponent<CircleCollider2D>();
  EXPECT_EQ(collider->attachedRigidbody(), made->GetComponent<Rigidbody2D>());
  Run(100);
  // It fell and came to rest on the ground (top at y = -0.5) like any ball.
  EXPECT_NEAR(Pos(*made).y, 0.0f, 0.05f);
}

TEST_F(InsideStepTest, DestroyedInsideTheStepItsBodyGoesRightAfterIt) {
  struct Case {
    const char* name;
    bool wholeObject;  // else only the Rigidbody2D: the collider falls back to a static body
    int bodiesAfter;
  };
  for (const Case& c : {Case{"object", true, 1}, Case{"rigidbody only", false, 2}}) {
    SCOPED_TRACE(c.name);
    scene.Clear();
    capture.lines.clear();
    Ground({0, -1}, {20, 1});
    GameObject& ball = Ball({0, 2});
    inside.action = [&] {
      if (c.wholeObject) scene.Destroy(ball);
      else scene.Destroy(*ball.GetComponent<Rigidbody2D>());
      scene.FlushDestroyed();
    };
    ASSERT_TRUE(RunUntilInside());
    EXPECT_TRUE(capture.Has("Rigidbody2D on \"Ball\": a body cannot be destroyed inside the physics step"));
    EXPECT_EQ(world.bodyCount(), c.bodiesAfter);
    EXPECT_EQ(Box2DBodies(), c.bodiesAfter) << "Box2D keeps no body the world has forgotten";
    // The ground still catches what falls on it.
    GameObject& next = Ball({3, 2});
    Run(100);
    EXPECT_NEAR(Pos(next).y, 0.0f, 0.05f);
  }
}

}  // namespace
}  // namespace rb
