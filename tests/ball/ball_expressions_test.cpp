/*
 * Checks the ball's faces, skins and magnet, first in the content and then on a live ball. The
 * content test poses every skin's clips and looks at the shapes they draw. The others spawn a ball
 * in BallGame, trigger something through the player or its face, step the game and read the
 * current animation or skin name. Many of the checks sit just before and just after a moment of
 * change, so the step lengths matter.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>

#include "ball/health_ui.h"
#include "ball/magnet_gameplay_ui.h"
#include "ball_game.h"
#include "platform/anim/skeleton_json.h"
#include "platform/anim/skeleton_pose.h"
#include "platform/render/shape_json.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/scene/time.h"
#include "progress/item.h"

namespace rb {
namespace {

// Every skin wears a look of its own, and each of the eight faces shows eyes and
// a mouth on it at the start and halfway through.
TEST(BallFaceContent, EverySkinHasItsOwnLookAndItsEightExpressions) {
  Resources resources({RB_CONTENT_DIR});
  std::vector<JsonError> errors;
  auto face = resources.Record<SkeletonData>("Skeletons/ball_face", &errors);
  ASSERT_TRUE(face) << (errors.empty() ? "" : errors[0].ToString());
  const int body = face->FindPart("body"), pattern = face->FindPart("pattern");
  const int faceParts[] = {face->FindPart("eyeL"), face->FindPart("eyeR"), face->FindPart("mouth")};
  // Holds the serialized body and pattern shapes of the skins seen so far, and a failed insert
  // means two skins draw the same. Eyes and mouth are left out, so a skin that differs only in
  // those counts as a duplicate.
  std::set<std::string> looks;
  for (auto [skin, name] : EnumNames<BallData::Skin>::List()) {
    const Skin* look = face->FindSkin(name);
    ASSERT_TRUE(look) << name;
    SkeletonPose pose;
    pose.SetToSetupPose(*face, look);
    nlohmann::json drawn = nlohmann::json::array();
    // A part without shapes adds nothing, so a skin may lack a pattern as long as its body sets it
    // apart.
    for (int part : {body, pattern})
      if (auto* shapes = SkeletonPose::ShapesOf(*face, look, part, pose.parts()[part].attachment))
        for (const Shape& s : *shapes) FieldTraits<Shape>::Write(s, drawn.emplace_back());
    EXPECT_TRUE(looks.insert(drawn.dump()).second) << name << " looks like an earlier skin";
    for (const char* suffix : {"_idle", "_laugh", "_fear", "_carefull", "_hurt", "_happy", "_water", "_sad"}) {
      const SkeletonAnimationClip* clip = face->FindAnimation(std::string(name) + suffix);
      ASSERT_TRUE(clip) << name << suffix;
      for (float t : {0.0f, clip->duration / 2}) {
        pose.Apply(*face, look, *clip, t);
        for (int part : faceParts) {
          auto* shapes = SkeletonPose::ShapesOf(*face, look, part, pose.parts()[part].attachment);
          EXPECT_TRUE(shapes && !shapes->empty())
              << name << suffix << " at " << t << " s draws no " << face->parts[part].name;
        }
      }
    }
  }
}

// Hurt passes through fear before idle returns. The checks fall 0.55, 0.65 and 1.5 s after the
// hit, so hurt must give way between the first two and fear must be over by the third.
TEST(BallFace, ShortReactionsFallBackToIdle) {
  BallGame g;
  Player& ball = g.SpawnBall();
  EXPECT_EQ(g.Face(ball), "Main_ball_01_idle") << "the first velocity report";
  AnimBallPlayer& face = *ball.animBall();
  face.Hurt(nullptr);
  g.game.StepSeconds(0.55);
  EXPECT_EQ(g.Face(ball), "Main_ball_01_hurt");
  g.game.StepSeconds(0.1);
  EXPECT_EQ(g.Face(ball), "Main_ball_01_fear");
  g.game.StepSeconds(0.85);
  EXPECT_EQ(g.Face(ball), "Main_ball_01_idle");

  // Each reaction is paired with its clip suffix and its length in seconds. The extra 0.05 s
  // carries the step past the end of the face.
  for (auto [play, name, length] : {std::tuple{&AnimBallPlayer::Laugh, "_laugh", 1.0},
                                    std::tuple{&AnimBallPlayer::Careful, "_carefull", 1.2}}) {
    (face.*play)();
    EXPECT_EQ(g.Face(ball), std::string("Main_ball_01") + name);
    g.game.StepSeconds(length + 0.05);
    EXPECT_EQ(g.Face(ball), "Main_ball_01_idle") << name;
  }
  face.Happy();
  g.game.StepSeconds(3);
  EXPECT_EQ(g.Face(ball), "Main_ball_01_happy") << "lasting faces loop until replaced";
}

// Box2D moves a body at most 2 units per 0.02 s step (100 units/s), so a speed
// past 100 set by code shows only in a frame that runs no physics step.
void StepToAFrameWithoutPhysics(BallGame& g) {
  // Steps on while the next frame would run a fixed step, that is, while the pending time plus one
  // frame reaches fixedDeltaTime. With nothing pending, 1/60 s is short of 0.02 s and the loop
  // stops. After 5 frames, 0.0833 s have passed against 0.08 s of fixed steps, and 0.0033 + 0.0167
  // just makes 0.02; the 1e-9 keeps rounding from missing that case.
  const Time& t = g.game.scene().time();
  while (t.time + Time::kHeadlessFrame - t.fixedTime + 1e-9 >= t.fixedDeltaTime) g.game.Step();
}

TEST(BallFace, AFastFallShowsFearAndIdleReturnsOnce) {
  BallGame g;
  // Placed 300 units up rather than through SpawnBall, so the ball is in free fall and does not
  // meet the ground during the test.
  Player& ball = *g.game.Instantiate("Ball", {0, 300, 0})->GetComponent<Player>();
  g.game.Step();
  ball.Laugh();
  StepToAFrameWithoutPhysics(g);
  ball.body()->SetVelocity({0, -120});
  g.game.Step();
  EXPECT_EQ(g.Face(ball), "Main_ball_01_fear");
  ball.body()->SetVelocity({0, -20});
  g.game.Step();
  EXPECT_EQ(g.Face(ball), "Main_ball_01_idle");
  // The fall is already over here, so another slow speed must leave the laugh alone. Putting idle
  // on at every slow report would wipe out any reaction at once.
  ball.Laugh();
  ball.body()->SetVelocity({0, -10});
  g.game.Step();
  EXPECT_EQ(g.Face(ball), "Main_ball_01_laugh") << "idle returns once per fall";
}

TEST(BallFace, TheSensorPutsOnTheCarefulFaceForEnemies) {
  BallGame g;
  Player& ball = g.SpawnBall();
  GameObject* enemy = g.game.Instantiate("EnemyProbe", {1.2f, 0.5f, 0});
  g.game.Step(2);
  EXPECT_EQ(g.Face(ball), "Main_ball_01_carefull");
  EXPECT_TRUE(ball.animBall()->isCareful());
  // Happy replaces the careful face so that the next check can tell whether the enemy's leaving
  // puts on a face of its own.
  ball.animBall()->Happy();
  enemy->transform().SetPosition({30, 0.5f, 0});
  g.game.Step(3);
  EXPECT_EQ(g.Face(ball), "Main_ball_01_happy") << "leaving changes nothing";
  // Coming back from 30 units away is a new entry into the sensor, which must bring the careful
  // face back over the happy one.
  enemy->transform().SetPosition({1.2f, 0.5f, 0});
  g.game.Step(3);
  EXPECT_EQ(g.Face(ball), "Main_ball_01_carefull") << "every entry";
}

TEST(BallSkin, TheBallWearsACopyOfThePickedOrTrialSkin) {
  BallGame g;
  auto& skins = BallDataManager::Instance();
  ASSERT_GE(skins.BallDatas().size(), 20u);
  // The catalogue counts from 0 and the skin names from 1, so entry 4 appears as Main_ball_05.
  auto trial = skins.BallDatas()[4];
  skins.SetCurrentBallTrial(trial);
  Player& ball = g.SpawnBall();
  EXPECT_EQ(ball.ballData->SkinBall(), trial->SkinBall());
  EXPECT_EQ(ball.animBall()->Anim()->skin(), "Main_ball_05");
  EXPECT_EQ(g.Face(ball), "Main_ball_05_idle");
  int lives = trial->life;
  ball.SubtractHealth(5, nullptr);
  EXPECT_EQ(trial->life, lives) << "damage never reaches the catalogue";
}

TEST(BallSkin, ASkinPickedUpInTheLevelShowsAfterAQuarterSecond) {
  BallGame g;
  Player& ball = g.SpawnBall();
  // Set to a known count before the change, so the message below can show that the picked skin did
  // not bring its own health along.
  ball.ballData->health = 2;
  auto picked = BallDataManager::Instance().BallDatas()[6];
  // Created after the spawn, so messages sent while the ball started are not counted and exactly
  // one must come from the change.
  BallGame::Spy<HealthUI::Message> display;
  ball.ChangeSkin(picked);
  EXPECT_EQ(BallDataManager::Instance().TempBallInGame(), picked);
  EXPECT_TRUE(ball.transform().Find("EffChangeSkin")->gameObject().activeSelf());
  // The skin is still the old one at 0.2 s and the new one at 0.3 s, which brackets the quarter
  // second.
  g.game.StepSeconds(0.2);
  EXPECT_EQ(ball.animBall()->Anim()->skin(), "Main_ball_01");
  g.game.StepSeconds(0.1);
  EXPECT_EQ(ball.animBall()->Anim()->skin(), "Main_ball_07");
  EXPECT_EQ(g.Face(ball), "Main_ball_07_laugh");
  EXPECT_EQ(ball.ballData->icon, picked->icon);
  ASSERT_EQ(display.seen.size(), 1u);
  EXPECT_EQ(display.seen[0].BallData->health, 2) << "the ball keeps its own counts";
  g.game.StepSeconds(3);
  EXPECT_FALSE(ball.transform().Find("EffChangeSkin")->gameObject().activeSelf());
}

TEST(BallMagnet, AMagnetRunsThreeHundredSecondsFromItsLastStart) {
  BallGame g;
  Player& ball = g.SpawnBall();
  auto magnet = GameData::Instance().Magnet();
  ASSERT_TRUE(magnet);
  GameObject& reach = ball.transform().Find("MagnetReach")->gameObject();
  BallGame::Spy<MagnetGameplayUI::Message> used;
  magnet->Amount().SetValue(0);
  ball.ActiveMagnet();
  EXPECT_FALSE(reach.activeSelf());
  EXPECT_TRUE(used.seen.empty()) << "an empty stock does nothing";

  magnet->Amount().SetValue(2);
  g.game.Hold("magnet");
  g.game.Step();
  EXPECT_TRUE(reach.activeSelf());
  EXPECT_EQ(magnet->Amount().Value(), 1);
  ASSERT_EQ(used.seen.size(), 1u);
  EXPECT_TRUE(used.seen[0].Use);
  // The second start comes 100 s into the first and takes the last magnet in stock. The reach is
  // still on 299 s later, 399 s after the first start, so the time was set back to 300 s. It is
  // off at 301 s, so the 200 s left over were not added.
  g.game.StepSeconds(100);
  ball.ActiveMagnet();
  EXPECT_EQ(magnet->Amount().Value(), 0);
  g.game.StepSeconds(299);
  EXPECT_TRUE(reach.activeSelf()) << "restarted 300 s";
  g.game.StepSeconds(2);
  EXPECT_FALSE(reach.activeSelf());

  ball.ResetMagnet();
  EXPECT_FALSE(used.seen.back().Use);
}

}  // namespace
}  // namespace rb
