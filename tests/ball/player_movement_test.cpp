/*
 * Checks how the ball rolls, jumps, takes springs, carries keys and glides into the goal, and how
 * its tuning is read from JSON. The movement tests hold inputs or set a velocity, step real
 * physics frames and read the body back. Jumps and springs share a 0.1 s delay, so the frames
 * between two calls decide whether the second one acts. Captured log lines tell accepted jump
 * presses from refused ones. Tuning reaches a ball through GameData when it is spawned, so it has
 * to be set before that.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "ball/player_setting.h"
#include "ball_game.h"
#include "flow/level_messages.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody_2d.h"

namespace rb {
namespace {

TEST(PlayerMovement, HoldingRightReachesTheSpeedCapAndNoFurther) {
  BallGame g;
  Player& ball = g.SpawnBall();
  g.game.Hold("right");
  float fastest = 0;
  // The caps are checked in each of the 90 frames, as an overshoot of one frame would not show at
  // the end. The fastest speed is kept as well, since a ball that hardly moved would also stay
  // under the cap.
  for (int frame = 0; frame < 90; ++frame) {
    g.game.Step();
    Vec2 v = ball.body()->velocity();
    fastest = std::max(fastest, v.x);
    EXPECT_LE(v.x, 5.0f + 1e-4f) << "frame " << frame;
    EXPECT_GE(ball.body()->angularVelocity(), -800.0f - 1e-3f) << "frame " << frame;
  }
  EXPECT_NEAR(fastest, 5.0f, 1e-3f);
  EXPECT_LT(ball.body()->angularVelocity(), 0) << "rolling right turns clockwise";
  g.game.Release("right");
  g.game.Hold("left");
  // Two seconds are enough to brake from 5 to the right and reach 5 to the left.
  g.game.Step(120);
  EXPECT_NEAR(ball.body()->velocity().x, -5.0f, 1e-3f);
}

TEST(PlayerMovement, JumpsOnlyFromTheGround) {
  BallGame g;
  Player& ball = g.SpawnBall();
  ASSERT_TRUE(ball.onGround());
  ball.OnPressJump();
  EXPECT_NEAR(ball.body()->velocity().y, 5.25f, 1e-3f);
  EXPECT_FALSE(ball.onGround());
  // Past the delay, being in the air is the one reason left to refuse the press.
  g.game.Step(12);  // in the air, past the 0.1 s delay
  float vy = ball.body()->velocity().y;
  ball.OnPressJump();
  EXPECT_FLOAT_EQ(ball.body()->velocity().y, vy);
  // The line ending in True is logged for a press that jumps, the one ending in False for a press
  // that is refused: one of each here.
  EXPECT_EQ(g.log.Count("_onGround && !_delayTrue"), 1);
  EXPECT_EQ(g.log.Count("_onGround && !_delayFalse"), 1);
}

TEST(PlayerMovement, HoldingJumpJumpsAgainOnceLanded) {
  BallGame g;
  Player& ball = g.SpawnBall();
  g.game.Hold("jump");
  // With the button never released, jumps start at about 0, 1.1 and 2.2 s; a fourth would come at
  // 3.3 s.
  g.game.StepSeconds(2.5);
  // About 1.1 s per jump with the tuned impulse; each needs the ground again.
  EXPECT_EQ(g.log.Count("_onGround && !_delayTrue"), 3);
  (void)ball;
}

// On a slope the ground straight below the centre is further away than the radius: 0.5 / cos 20°
// is 0.53, and 0.50 from the start 0.1 uphill. At 45° the same two distances are 0.71 and 0.61,
// too far although the ball touches the slope.
TEST(PlayerMovement, GroundNeedsARayToHitWithinRadiusPlusSkin) {
  struct Case {
    float degrees;
    bool grounded;
  };
  // The rays start 0.1 to each side of the centre: at 45 degrees both miss.
  for (Case c : {Case{20, true}, Case{45, false}}) {
    BallGame g;
    GameObject* slope = g.game.Instantiate("Slope", {0, 10, 0});
    slope->transform().SetEulerAngles({0, 0, c.degrees});
    float rad = c.degrees * 3.14159265f / 180.0f;
    // On the slope's top face, 0.5 along its normal.
    Vec2 normal{-std::sin(rad), std::cos(rad)};
    // The first 0.5 leads from the slope's centre to its face; 0.51 is the ball's radius with a
    // gap of 0.01, so the two don't start overlapped. At 20° this gives about (-0.35, 10.95).
    Vec2 at = Vec2{0, 10} + normal * (0.5f + 0.51f);
    GameObject* object = g.game.Instantiate("Ball", {at.x, at.y, 0});
    Player& ball = *object->GetComponent<Player>();
    g.game.Step(3);
    // Contact is required in both cases, so the missing ground at 45° can't come from a ball that
    // bounced or slid off.
    ASSERT_TRUE(ball.body()->IsTouching(*slope->GetComponent<Collider2D>())) << c.degrees;
    EXPECT_EQ(ball.onGround(), c.grounded) << c.degrees;
  }
}

TEST(PlayerMovement, MaxJumpRunsTheJumpWithoutForceAndDelaysTheNext) {
  BallGame g;
  Player& ball = g.SpawnBall(0, "BallMaxJump");
  ball.OnPressJump();
  EXPECT_FALSE(ball.onGround());
  EXPECT_NEAR(ball.body()->velocity().y, 0, 0.05f);
  g.game.Step(3);  // still resting: contacts make it grounded again
  ASSERT_TRUE(ball.onGround());
  // Three frames are 0.05 s, so this press is refused and the ball keeps its ground. Four more
  // make about 0.117 s and the next press counts.
  ball.OnPressJump();  // under 0.1 s since the last
  EXPECT_TRUE(ball.onGround());
  g.game.Step(4);
  ball.OnPressJump();
  EXPECT_FALSE(ball.onGround());
  EXPECT_EQ(g.log.Count("_onGround && !_delayTrue"), 2);
  EXPECT_EQ(g.log.Count("_onGround && !_delayFalse"), 1);
}

TEST(PlayerMovement, SpringJumpWorksInTheAirButNotRightAfterAJump) {
  BallGame g;
  Player& ball = g.SpawnBall();
  ball.OnPressJump();
  ball.JumpSpring();
  EXPECT_NEAR(ball.body()->velocity().y, 5.25f, 1e-3f) << "within 0.1 s of the jump";
  g.game.Step(12);
  ASSERT_FALSE(ball.onGround());
  // The ball is still rising from its jump here, yet ends at exactly 9: the spring replaces the
  // vertical speed instead of adding to it.
  ball.JumpSpring();
  EXPECT_NEAR(ball.body()->velocity().y, 9.0f, 1e-3f) << "the template's spring force";
}

TEST(PlayerMovement, RemoteTuningReachesTheNextBallOnly) {
  BallGame g;
  Player& running = g.SpawnBall(0);
  auto setting = PlayerSetting::Parse(R"({"_maxSpeedX": 7, "fiction": 0})");
  ASSERT_TRUE(setting);
  // Set between the two spawns: the running ball keeps its cap of 5 and the next one gets 7. Both
  // are then pushed to 9, above either cap, so one frame shows which cap each ball uses.
  GameData::Instance().PlayerSetting = setting;
  Player& next = g.SpawnBall(20);
  running.body()->SetVelocity({9, 0});
  next.body()->SetVelocity({9, 0});
  g.game.Step();
  EXPECT_NEAR(running.body()->velocity().x, 5.0f, 1e-3f);
  EXPECT_NEAR(next.body()->velocity().x, 7.0f, 1e-3f);
}

TEST(PlayerMovement, StoppedControlsLeaveTheSpeedUncapped) {
  BallGame g;
  Player& ball = g.SpawnBall();
  MessageBroker::Default().Publish(StopControlUiGameMessage(true));
  // The cap belongs to the steering: with controls stopped 9 loses only a little to the ground,
  // and the first frame after they return cuts it to 5.
  ball.body()->SetVelocity({9, 0});
  g.game.Step();
  EXPECT_GT(ball.body()->velocity().x, 8.0f);
  MessageBroker::Default().Publish(StopControlUiGameMessage(false));
  g.game.Step();
  EXPECT_LE(ball.body()->velocity().x, 5.0f + 1e-4f);
}

TEST(PlayerMovement, LongFallsAreNotCapped) {
  BallGame g;
  GameObject* object = g.game.Instantiate("Ball", {100, 500, 0});
  Player& ball = *object->GetComponent<Player>();
  // Two seconds of free fall give nearly 20 downwards, far beyond the default _maxSpeedY of 5.5.
  // The start at x 100 and height 500 leaves room for it.
  g.game.StepSeconds(2);
  EXPECT_LT(ball.body()->velocity().y, -15.0f);
}

TEST(PlayerKeys, CheckKeyUsesOneCarriedKey) {
  BallGame g;
  Player& ball = g.SpawnBall();
  BallGame::Spy<Player::MessageKey> spy;
  ball.AddKey(4);
  ball.AddKey(4);
  ball.AddKey(9);
  bool has = false;
  ball.CheckKey(9, has);
  EXPECT_TRUE(has);
  EXPECT_EQ(ball.keys().count(9), 0u) << "a used-up key leaves the map";
  ball.CheckKey(9, has);
  EXPECT_FALSE(has);
  ball.CheckKey(4, has);
  EXPECT_TRUE(has);
  EXPECT_EQ(ball.keys().at(4), 1);
  // Three pickups and three checks: the check that found no key publishes as well.
  ASSERT_EQ(spy.seen.size(), 6u);
  EXPECT_EQ(spy.seen.back().Keys->at(4), 1) << "the message carries the live map";
}

TEST(PlayerKeys, AKeyPickedUpAfterOneWasUsedUpCountsFromOne) {
  BallGame g;
  Player& ball = g.SpawnBall();
  bool has = false;
  for (int round = 0; round < 3; ++round) {
    ball.AddKey(7 + round);
    ball.AddKey(7 + round);
    // The whole map is compared, so an entry left from an earlier round's key would show.
    EXPECT_EQ(ball.keys(), (std::map<int, int>{{7 + round, 2}})) << "round " << round;
    ball.CheckKey(7 + round, has);
    ball.CheckKey(7 + round, has);
    EXPECT_TRUE(has);
    EXPECT_TRUE(ball.keys().empty());
  }
}

TEST(PlayerGoal, GlidesIntoTheGoalAndFades) {
  BallGame g;
  Player& ball = g.SpawnBall(0);
  ball.Win({3, 2, 0});
  // The body leaves the simulation at once, so gravity and contacts can't disturb the glide.
  EXPECT_FALSE(ball.body()->simulated());
  g.game.StepSeconds(0.75);
  EXPECT_EQ(g.Face(ball), "Main_ball_01_happy");
  g.game.StepSeconds(1.3);
  Vec3 at = ball.transform().position();
  // The ball stops 0.1 short of the goal's x of 3.
  EXPECT_NEAR(at.x, 2.9f, 1e-3f);
  EXPECT_NEAR(at.y, 2.0f, 1e-3f);
  EXPECT_NEAR(ball.transform().rotationZ(), 0, 1e-3f);
  g.game.StepSeconds(0.6);
  EXPECT_NEAR(ball.animBall()->Anim()->color().a, 0, 1e-3f);
  EXPECT_TRUE(ball.gameObject().transform().Find("EffRevive")->gameObject().activeSelf());
}

TEST(PlayerSettingJson, ReadsTheRemoteFormAndReportsBadInput) {
  auto s = PlayerSetting::Parse(
      R"({"_maxAngular": 900, "_force": {"x": 3, "y": 1}, "_forceMode": 1, "_forceModeJump": 0, "mass": 2})");
  ASSERT_TRUE(s);
  EXPECT_FLOAT_EQ(s->_maxAngular, 900);
  EXPECT_EQ(Vec2(s->_force), Vec2(3, 1));
  EXPECT_EQ(s->_forceMode, ForceMode2D::Impulse);
  EXPECT_EQ(s->_forceModeJump, ForceMode2D::Force);
  EXPECT_FLOAT_EQ(s->_forceTorque, 30) << "missing keys keep the reference tuning";
  // Reading the written form back and writing it again must give the same text, so no field is
  // lost on the way.
  auto back = PlayerSetting::Parse(s->ToJson());
  ASSERT_TRUE(back);
  EXPECT_EQ(back->ToJson(), s->ToJson());

  // In turn: cut-off text, a root that is no object, a list where x and y are expected, a force
  // mode outside 0 and 1, and an unknown key. Each must name PlayerConfig in its error.
  for (const char* bad : {"{", "[1]", R"({"_force": [1, 2]})", R"({"_forceMode": 2})", R"({"speed": 1})"}) {
    std::string error;
    EXPECT_FALSE(PlayerSetting::Parse(bad, &error)) << bad;
    EXPECT_NE(error.find("PlayerConfig"), std::string::npos) << error;
  }
}

TEST(PlayerSettingJson, GenerateDefaultIsTheReferenceTuning) {
  testing::LogCapture log;
  PlayerSetting s = Player::GenerateDefault();
  EXPECT_FLOAT_EQ(s._maxAngular, 800);
  EXPECT_FLOAT_EQ(s._maxSpeedY, 5.5f);
  EXPECT_EQ(Vec2(s._forceJump), Vec2(0, 5.25f));
  ASSERT_EQ(log.lines.size(), 2u);
  EXPECT_EQ(log.lines[0].second, log.lines[1].second);
  EXPECT_NE(log.lines[0].second.find(R"("_force":{"x":12.0,"y":0.0})"), std::string::npos) << log.lines[0].second;
}

}  // namespace
}  // namespace rb
