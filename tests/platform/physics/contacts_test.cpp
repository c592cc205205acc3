/*
 * Drops balls onto boxes and through triggers and compares the contact events that colliders and
 * bodies report with the expected sequence. Listeners append to logs while Run advances the world,
 * and the checks read the logs afterwards. The later tests change the scene between steps, by
 * switching colliders on or off or destroying a ball, and check that touches still begin and end
 * properly.
 */
#include <string>
#include <vector>

#include "physics_scene_fixture.h"

namespace rb {
namespace {

using ContactsTest = PhysicsSceneTest;

// Appends "enter", "stay" and "exit" as the collider hears them.
void Record(Collider2D& collider, std::vector<std::string>& log) {
  // The connections go into the collider's own bag, and the log is taken by reference, so one log
  // can gather collision and trigger events in the order they arrive.
  collider.bag() += collider.onCollisionEnter().Connect([&log](const Collision2D&) { log.push_back("enter"); });
  collider.bag() += collider.onCollisionStay().Connect([&log](const Collision2D&) { log.push_back("stay"); });
  collider.bag() += collider.onCollisionExit().Connect([&log](const Collision2D&) { log.push_back("exit"); });
  collider.bag() += collider.onTriggerEnter().Connect([&log](Collider2D&) { log.push_back("trigger enter"); });
  collider.bag() += collider.onTriggerStay().Connect([&log](Collider2D&) { log.push_back("trigger stay"); });
  collider.bag() += collider.onTriggerExit().Connect([&log](Collider2D&) { log.push_back("trigger exit"); });
}

// Enter once, stay every step in between, exit once, in that order.
void ExpectOneTouch(const std::vector<std::string>& log, const std::string& prefix = "") {
  // Three events are the least that can show an enter, a stay and an exit; the loop below skips
  // the first and last.
  ASSERT_GE(log.size(), 3u);
  EXPECT_EQ(log.front(), prefix + "enter");
  EXPECT_EQ(log.back(), prefix + "exit");
  for (std::size_t i = 1; i + 1 < log.size(); ++i) EXPECT_EQ(log[i], prefix + "stay") << "event " << i;
}

TEST_F(ContactsTest, BallDroppingOntoABoxAndRollingOffEntersStaysAndExits) {
  GameObject& box = Ground({0, 0}, {4, 1});
  GameObject& ball = Ball({-1, 1.5f});
  // The box reaches from x = -2 to 2 and the ball starts at x = -1 moving right, so it lands first
  // and then leaves over the right edge.
  ball.GetComponent<Rigidbody2D>()->SetVelocity({3, 0});
  std::vector<std::string> ballLog, boxLog, bodyLog;
  Record(*ball.GetComponent<CircleCollider2D>(), ballLog);
  Record(*box.GetComponent<BoxCollider2D>(), boxLog);
  auto& body = *ball.GetComponent<Rigidbody2D>();
  body.bag() += body.onCollisionEnter().Connect([&](const Collision2D&) { bodyLog.push_back("enter"); });
  body.bag() += body.onCollisionExit().Connect([&](const Collision2D&) { bodyLog.push_back("exit"); });

  // Keeps a copy of the enter event, so its fields can be checked after the run.
  Collision2D landing;
  auto& ballCollider = *ball.GetComponent<CircleCollider2D>();
  ballCollider.bag() += ballCollider.onCollisionEnter().Connect([&](const Collision2D& c) { landing = c; });

  Run(150);
  EXPECT_LT(Pos(ball).y, -1.0f);  // rolled off the edge and fell
  ExpectOneTouch(ballLog);
  EXPECT_EQ(ballLog, boxLog);
  EXPECT_EQ(bodyLog, (std::vector<std::string>{"enter", "exit"}));

  // A collision is told from the listener's side: collider is the one that was hit and
  // otherCollider is the listener's own. The box has no Rigidbody2D, hence the null below.
  EXPECT_EQ(landing.collider, box.GetComponent<BoxCollider2D>());
  EXPECT_EQ(landing.otherCollider, &ballCollider);
  EXPECT_EQ(landing.rigidbody, nullptr);
  EXPECT_EQ(&landing.gameObject(), &box);
  ASSERT_FALSE(landing.contacts.empty());
  EXPECT_GT(landing.contacts[0].normal.y, 0.9f);  // from the box up towards the ball
  EXPECT_NEAR(landing.contacts[0].point.y, 0.5f, 0.02f);
  // The velocity is that of the other collider relative to the listener, so a ball falling onto a
  // still box sees a positive y.
  EXPECT_GT(landing.relativeVelocity.y, 1.0f);  // the box rushes up at the falling ball
}

TEST_F(ContactsTest, TriggerReportsEnterAndExitButDoesNotStopTheBall) {
  GameObject& zone = Ground({0, 0}, {2, 1});
  zone.GetComponent<BoxCollider2D>()->SetTrigger(true);
  GameObject& ball = Ball({0, 2}, 0.25f);
  std::vector<std::string> ballLog, zoneLog;
  Record(*ball.GetComponent<CircleCollider2D>(), ballLog);
  Record(*zone.GetComponent<BoxCollider2D>(), zoneLog);
  Collider2D* seenByZone = nullptr;
  auto& trigger = *zone.GetComponent<BoxCollider2D>();
  trigger.bag() += trigger.onTriggerEnter().Connect([&](Collider2D& other) { seenByZone = &other; });

  Run(60);
  // Well below the zone's lower edge at y = -0.5, so the exit has been sent as well as the enter.
  EXPECT_LT(Pos(ball).y, -2.0f);
  ExpectOneTouch(ballLog, "trigger ");
  EXPECT_EQ(ballLog, zoneLog);
  EXPECT_EQ(seenByZone, ball.GetComponent<CircleCollider2D>());
}

TEST_F(ContactsTest, DisabledColliderHasNoShapesAndDisablingSendsExit) {
  GameObject& floor = Ground({0, 0}, {4, 1});
  auto& floorCollider = *floor.GetComponent<BoxCollider2D>();
  // Switched off before the ball exists, so no touch can begin in the first run.
  floorCollider.SetEnabled(false);
  GameObject& ball = Ball({0, 1.5f});
  std::vector<std::string> log;
  Record(*ball.GetComponent<CircleCollider2D>(), log);
  Run(30);
  EXPECT_EQ(floorCollider.shapeCount(), 0);
  EXPECT_TRUE(log.empty());
  EXPECT_LT(Pos(ball).y, 0.0f);  // fell through

  ball.transform().SetPosition({0, 1.5f, 0});
  // Without this the ball would keep the speed of its first fall.
  ball.GetComponent<Rigidbody2D>()->SetVelocity({0, 0});
  floorCollider.SetEnabled(true);
  Run(40);
  // The box top is at 0.5 and the ball's radius is 0.5, so its centre rests at 1.0.
  EXPECT_NEAR(Pos(ball).y, 1.0f, 0.02f);  // resting on top
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.front(), "enter");
  floorCollider.SetEnabled(false);
  // One step is enough for the exit to be heard, though nothing has moved apart.
  Run(1);
  EXPECT_EQ(log.back(), "exit");
}

// The order of events in a step is by body creation, not by position or address.
TEST_F(ContactsTest, EventsOfAStepComeInBodyCreationOrder) {
  GameObject& floor = Ground({0, 0}, {20, 1});
  std::vector<GameObject*> order;
  auto& floorCollider = *floor.GetComponent<BoxCollider2D>();
  floorCollider.bag() += floorCollider.onCollisionEnter().Connect(
      [&](const Collision2D& c) { order.push_back(&c.gameObject()); });
  std::vector<GameObject*> balls;
  // All start at the same height so that they land in the same step, and the x values are out of
  // order so that sorting by position would give another result.
  for (float x : {6.0f, -6.0f, 2.0f, -2.0f}) balls.push_back(&Ball({x, 1.2f}));
  Run(20);
  EXPECT_EQ(order, balls);
}

TEST_F(ContactsTest, DestroyingABallTellsTheFloorAtOnce) {
  GameObject& floor = Ground({0, 0}, {4, 1});
  auto& floorCollider = *floor.GetComponent<BoxCollider2D>();
  // Placed with its lower edge on the floor's top, so the touch exists within a few steps.
  GameObject& ball = Ball({0, 1.0f});
  auto& ballCollider = *ball.GetComponent<CircleCollider2D>();
  std::vector<Collider2D*> exits;
  floorCollider.bag() += floorCollider.onCollisionExit().Connect([&](const Collision2D& c) { exits.push_back(c.collider); });
  Run(5);
  EXPECT_TRUE(ball.GetComponent<Rigidbody2D>()->IsTouching(floorCollider));
  EXPECT_TRUE(ballCollider.IsTouching(floorCollider));
  EXPECT_EQ(world.touchingPairCount(), 1);
  scene.Destroy(ball);
  // The exit has to arrive by the end of this flush, without another step of the world.
  scene.FlushDestroyed();
  EXPECT_EQ(exits, std::vector<Collider2D*>{&ballCollider});  // still alive when the floor heard it
  Run(2);
  // Later steps must not report the same exit again.
  EXPECT_EQ(exits.size(), 1u);
  EXPECT_EQ(world.touchingPairCount(), 0);
}

}  // namespace
}  // namespace rb

namespace rb {
namespace {

TEST_F(ContactsTest, AShapeSwitchedOnOverARestingBallStillMeetsIt) {
  Ground({0, 0}, {8, 1});
  GameObject& ball = Ball({0, 1.05f});
  // Long enough for the ball to settle from 0.05 above its resting height and fall asleep.
  Run(150);
  ASSERT_FALSE(ball.GetComponent<Rigidbody2D>()->IsAwake()) << "the ball should have gone to sleep";
  // A pickup's trigger placed over the sleeping ball, and a reach switched on inside it.
  GameObject& pickup = Object("Pickup", {0, 1.05f});
  // Box2D updates a contact only if one of its bodies is awake and not static, so a sleeping ball
  // would not by itself notice a new shape on a still object. The trigger must hear its enter all
  // the same, and once only over the three steps.
  auto& trigger = pickup.AddComponent<CircleCollider2D>();
  trigger.SetTrigger(true);
  int entered = 0;
  trigger.bag() += trigger.onTriggerEnter().Connect([&](Collider2D&) { ++entered; });
  Run(3);
  EXPECT_EQ(entered, 1);
}

}  // namespace
}  // namespace rb
