/*
 * Checks how a ball loses and regains health and lives, mostly by calling the ball directly and
 * then reading its BallData record, its face and the messages it published. The ball tests start
 * from a new BallGame and set up their Spy recorders before the call that should publish.
 * Protection, sinking and the growth after a revive run on timers, so the order and length of the
 * steps between calls matter as much as the calls. The last test drives the health panel alone,
 * with a record and messages of its own.
 */
#include <gtest/gtest.h>

#include "ball/health_ui.h"
#include "ball_game.h"
#include "flow/level_messages.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tween_animation.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progress/assist_settings.h"
#include "screens/popup_continue.h"

namespace rb {
namespace {

// A spawned ball has 3 health points and 2 lives, so one point of damage leaves 2 and 2. The face
// and the display message are checked before any frame is stepped: both change inside the call.
TEST(PlayerHealth, AHitLeavesTheBallProtectedAndBlinkingForOneSecond) {
  BallGame g;
  Player& ball = g.SpawnBall();
  BallGame::Spy<HealthUI::Message> health;
  ball.SubtractHealth(1, nullptr);
  EXPECT_EQ(ball.ballData->health, 2);
  EXPECT_EQ(ball.ballData->life, 2);
  EXPECT_TRUE(ball.immortal());
  EXPECT_EQ(g.Face(ball), "Main_ball_01_hurt");
  ASSERT_EQ(health.seen.size(), 1u);
  EXPECT_EQ(health.seen[0].BallData->health, 2);

  // At 60 frames a second 4 frames are about 0.067 s, just past the tick; 3 frames would be 0.05 s
  // and still before it.
  g.game.Step(4);  // first blink tick at 0.06 s
  EXPECT_EQ(ball.animBall()->Anim()->color(), (Color{1, 0, 0, 0.75f}));
  ball.SubtractHealth(1, nullptr);
  EXPECT_EQ(ball.ballData->health, 2) << "ignored while protected";
  EXPECT_EQ(health.seen.size(), 1u) << "no display update either";

  // With the 4 frames above this passes the end of the protection, so the next hit counts again.
  g.game.StepSeconds(1);
  EXPECT_FALSE(ball.immortal());
  EXPECT_EQ(ball.animBall()->Anim()->color(), Color::White());
  ball.SubtractHealth(1, nullptr);
  EXPECT_EQ(ball.ballData->health, 1);
}

TEST(PlayerHealth, LessFlashingHoldsASteadyHurtTintInsteadOfBlinking) {
  BallGame g;
  AssistSettings::ReducedMotion().SetValue(true);
  Player& ball = g.SpawnBall();
  ball.SubtractHealth(1, nullptr);
  const Color hurt{1, 0, 0, 0.75f};
  // Half a second is checked frame by frame, because a blink would show in some frames and could
  // be missed by a single look.
  for (int frame = 0; frame < 30; ++frame) {
    g.game.Step();
    ASSERT_EQ(ball.animBall()->Anim()->color(), hurt) << "frame " << frame;
  }
  g.game.StepSeconds(1);
  EXPECT_EQ(ball.animBall()->Anim()->color(), Color::White()) << "cleared when the protection ends";
}

// Health at or below zero costs one life, however large the damage. With a life to spend the ball
// revives, even if that was its last; with none the continue screen opens instead.
TEST(PlayerHealth, RunningOutUsesALifeOrOpensTheContinueScreen) {
  struct Case {
    int health, life, damage;
    int lifeAfter;
    bool revives;
  };
  // Case one: 1 - 1 health is 0 and 0 - 1 lives is -1, which is clamped to 0 and opens the popup.
  // Case two: 1 - 1 lives is 0, still a revive. Case three: 5 damage on 3 health takes one life
  // and the surplus is dropped.
  for (Case c : {Case{1, 0, 1, 0, false}, Case{2, 1, 5, 0, true}, Case{3, 2, 5, 1, true}}) {
    BallGame g;
    Player& ball = g.SpawnBall();
    ball.ballData->health = c.health;
    ball.ballData->life = c.life;
    BallGame::Spy<ReviveMessage> revive;
    BallGame::Spy<PopupContinue::Message> popup;
    BallGame::Spy<HealthUI::Message> display;
    // The cases give the callback -1, 0 and 1, so -99 left in place would mean that it did not
    // run.
    int livesSeen = -99;
    ball.SubtractHealth(c.damage, [&](int lives) { livesSeen = lives; });
    // Health is refilled in all three cases, also when no life was left and the popup opens.
    EXPECT_EQ(ball.ballData->health, 3) << c.health;
    EXPECT_EQ(ball.ballData->life, c.lifeAfter) << c.health;
    EXPECT_EQ(livesSeen, c.life - 1) << "the callback sees the count before clamping";
    // Unlike a plain hit, a lost life starts no protection.
    EXPECT_FALSE(ball.immortal());
    ASSERT_EQ(revive.seen.size(), c.revives ? 1u : 0u) << c.health;
    if (c.revives) {
      EXPECT_FALSE(revive.seen[0].Life);
    }
    EXPECT_EQ(popup.seen.size(), c.revives ? 0u : 1u) << c.health;
    ASSERT_EQ(display.seen.size(), 1u);
    EXPECT_EQ(display.seen[0].BallData->health, 3);
  }
}

TEST(PlayerHealth, APitTakesALifeEvenWhileProtected) {
  BallGame g;
  Player& ball = g.SpawnBall();
  BallGame::Spy<ReviveMessage> revive;
  ball.SubtractHealth(1, nullptr);
  ASSERT_TRUE(ball.immortal());
  // What a pit does: the ball leaves play, then takes 5.
  ball.gameObject().SetActive(false);
  // Damage of 5 is more than a full health of 3, so a life goes whatever health is left, here 2.
  ball.SubtractHealth(5, nullptr);
  EXPECT_EQ(ball.ballData->life, 1);
  EXPECT_EQ(revive.seen.size(), 1u);
  EXPECT_FALSE(ball.immortal());
}

// A spike listed before a pit in one physics step: the spike takes the last health
// point and the ball revives; the pit's trigger of that step must neither cost a
// second life nor leave the revived ball hidden.
TEST(PlayerHealth, OneStepCostsAtMostOneLifeEvenWhenAPitHidesTheBall) {
  BallGame g;
  Player& ball = g.SpawnBall();
  ball.ballData->health = 1;
  ball.ballData->life = 2;
  BallGame::Spy<ReviveMessage> revive;
  ball.SubtractHealth(1, nullptr);
  ball.gameObject().SetActive(false);  // the pit
  ball.SubtractHealth(5, nullptr);
  EXPECT_EQ(ball.ballData->life, 1);
  EXPECT_EQ(revive.seen.size(), 1u);
  // The test hid the ball itself, so the ignored second call must also have switched it on again.
  EXPECT_TRUE(ball.gameObject().activeSelf()) << "the revived ball stays in play";
  g.game.Step(2);  // at least one fixed step later
  ball.gameObject().SetActive(false);  // a pit in a later step takes the next life
  ball.SubtractHealth(5, nullptr);
  EXPECT_EQ(ball.ballData->life, 0);
}

// The second DropWater comes 1 s into the sinking and must change nothing: no second message and
// no new 3 s. The life is still there at 2.9 s and gone at 3.1 s; a restarted timer would take it
// at 4 s.
TEST(PlayerHealth, WaterSinksTheBallAndTakesOneLifeAfterThreeSeconds) {
  BallGame g;
  Player& ball = g.SpawnBall();
  BallGame::Spy<StopControlUiGameMessage> stop;
  BallGame::Spy<ReviveMessage> revive;
  ball.DropWater();
  g.game.StepSeconds(1);
  ball.DropWater();
  ASSERT_EQ(stop.seen.size(), 1u);
  EXPECT_TRUE(stop.seen[0].NoInteract);
  EXPECT_TRUE(ball.stopControl());
  EXPECT_FLOAT_EQ(ball.body()->gravityScale(), 0.05f);
  EXPECT_EQ(g.Face(ball), "Main_ball_01_water");
  g.game.StepSeconds(1.9);
  EXPECT_EQ(ball.ballData->life, 2);
  g.game.StepSeconds(0.2);
  EXPECT_EQ(ball.ballData->life, 1);
  EXPECT_EQ(revive.seen.size(), 1u);
  g.game.StepSeconds(4);
  EXPECT_EQ(ball.ballData->life, 1) << "one fall, one life";
}

// The hit at 2.5 s protects the ball until 3.5 s. At 3.1 s the water is due but the life stays; at
// 3.6 s it is gone. Dropping the water's damage instead of holding it back would leave the ball
// sinking for good.
TEST(PlayerHealth, WaterReachingAProtectedBallTakesItsLifeWhenProtectionEnds) {
  BallGame g;
  Player& ball = g.SpawnBall();
  ball.DropWater();
  g.game.StepSeconds(2.5);
  ball.SubtractHealth(1, nullptr);
  g.game.StepSeconds(0.6);  // the water's 3 s pass while protected
  EXPECT_EQ(ball.ballData->life, 2);
  g.game.StepSeconds(0.5);
  EXPECT_EQ(ball.ballData->life, 1) << "not left sinking with blocked controls";
}

TEST(PlayerHealth, ReviveEndsTheSinkingAndRestoresTheBall) {
  BallGame g;
  Player& ball = g.SpawnBall();
  ball.DropWater();
  g.game.StepSeconds(1);
  ball.SubtractHealth(5, nullptr);  // a pit while sinking
  ball.Revive();
  EXPECT_FALSE(ball.isWater());
  EXPECT_FLOAT_EQ(ball.body()->gravityScale(), 1.0f);
  EXPECT_EQ(g.Face(ball), "Main_ball_01_idle");
  Transform& icon = *ball.transform().Find("Icon");
  // The icon starts from nothing and has grown to full size 1.6 s later, while the effect object
  // stays on longer and is off by 3.1 s. By then 4.1 s have passed since the water, beyond its 3
  // s.
  EXPECT_EQ(icon.localScale(), (Vec3{0, 0, 0}));
  GameObject& eff = ball.transform().Find("EffRevive")->gameObject();
  EXPECT_TRUE(eff.activeSelf());
  g.game.StepSeconds(1.6);
  EXPECT_NEAR(icon.localScale().x, 1.0f, 1e-4f);
  g.game.StepSeconds(1.5);
  EXPECT_FALSE(eff.activeSelf());
  EXPECT_EQ(ball.ballData->life, 1) << "the old water timer took nothing more";
}

// At 3 health the call does nothing and sends no display message; below that it adds the point and
// sends one.
TEST(PlayerHealth, AddHealthOnlyBelowThree) {
  for (auto [before, after] : {std::pair{3, 3}, std::pair{2, 3}, std::pair{1, 2}}) {
    BallGame g;
    Player& ball = g.SpawnBall();
    ball.ballData->health = before;
    BallGame::Spy<HealthUI::Message> display;
    ball.AddHealth(1);
    EXPECT_EQ(ball.ballData->health, after) << before;
    EXPECT_EQ(display.seen.size(), before > 2 ? 0u : 1u) << before;
  }
}

TEST(PlayerHealth, AHeartGivesOneHealthPointOnce) {
  BallGame g;
  Player& ball = g.SpawnBall();
  ball.ballData->health = 1;
  GameObject* heart = g.game.Instantiate("HeartPickup", {3, 0.5f, 0});
  ball.transform().SetPosition({3, 0.5f, 0});
  g.game.Step(3);
  EXPECT_EQ(ball.ballData->health, 2);
  EXPECT_EQ(g.Face(ball), "Main_ball_01_laugh");
  EXPECT_FALSE(heart->GetComponent<Collider2D>()->enabled());
  // The ball leaves and comes back so that a heart still able to collide would be touched anew;
  // its disabled collider is what prevents a second point.
  ball.transform().SetPosition({0, 0.5f, 0});
  g.game.Step(3);
  ball.transform().SetPosition({3, 0.5f, 0});
  g.game.Step(3);
  EXPECT_EQ(ball.ballData->health, 2);
}

TEST(HealthDisplay, ShowsHealthLivesAndTheLostLifeEffect) {
  BallGame g;
  GameObject* panel = g.game.Instantiate("HealthPanel");
  g.game.Step();
  auto image = [&](const char* name) { return panel->transform().Find(name)->gameObject().GetComponent<Image>(); };
  auto text = [&](const char* name) { return panel->transform().Find(name)->gameObject().GetComponent<Text>(); };
  GameObject& eff = panel->transform().Find("LifeEff")->gameObject();
  EXPECT_FALSE(eff.activeSelf());

  auto record = std::make_shared<BallData>();
  record->health = 2;
  record->life = 1;
  record->icon = ResourcePath{"Sprites/Balls/Main_ball_04"};
  MessageBroker::Default().Publish(HealthUI::Message(record));
  EXPECT_EQ(text("Life")->text(), "x1");
  // Hearts fill from H0 upwards: health 2 lights H0 and H1 and leaves H2 off.
  EXPECT_EQ(image("H0")->sprite().path, "Sprites/heart_on");
  EXPECT_EQ(image("H1")->sprite().path, "Sprites/heart_on");
  EXPECT_EQ(image("H2")->sprite().path, "Sprites/heart_off");
  EXPECT_EQ(image("Icon2")->sprite().path, "Sprites/Balls/Main_ball_04");
  EXPECT_FALSE(text("Heart")->gameObject().activeSelf());

  // Above three the hearts are all lit and can't tell 3 from 5, so the number label appears.
  record->health = 5;
  MessageBroker::Default().Publish(HealthUI::Message(record));
  EXPECT_TRUE(text("Heart")->gameObject().activeSelf());
  EXPECT_EQ(text("Heart")->text(), "x5");
  EXPECT_EQ(image("H2")->sprite().path, "Sprites/heart_on");

  // The true message goes first, while the effect is still off; after the false one it could no
  // longer be told whether true had lit it.
  MessageBroker::Default().Publish(ReviveMessage(true));
  EXPECT_FALSE(eff.activeSelf()) << "a revive granted by a screen is not a lost life";
  MessageBroker::Default().Publish(ReviveMessage(false));
  EXPECT_TRUE(eff.activeSelf());
}

}  // namespace
}  // namespace rb
