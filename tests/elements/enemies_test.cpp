/*
 * Checks how enemies hurt, die, pay out, patrol and turn, by running the physics for a few steps
 * and reading what is left. A death shows in several places that are checked together: the object
 * goes inactive, the state is Death, and the map's coin count in GameData rises. Tests that loop
 * over cases call Restart first, which resets both the game and GameData. Pointers from before a
 * Restart are dead after it, so a case spawns its own objects.
 */
#include "elements/enemy.h"
#include "elements/impact_force.h"
#include "elements_test.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/text_renderer.h"

namespace rb {
namespace {

class EnemiesTest : public ElementsTest {
 protected:
  // Null when the template does not build. Spawn has recorded the failure by then, and the callers
  // assert the result before using it.
  Enemy* SpawnEnemy(const char* path, Vec3 at = {}) {
    GameObject* object = Spawn(path, at);
    return object ? object->GetComponent<Enemy>() : nullptr;
  }
  static int Coins() { return GameData::Instance().CoinInMap().Value(); }
};

// The ball comes in from the left at height d above the enemy's centre.
TEST_F(EnemiesTest, BallIsHurtFromTheSideAndKillsFromAbove) {
  struct Case {
    float d;
    bool enemyDies;
  };
  // The two middle cases sit on either side of the limit: at a height of 0.19 the ball is hurt,
  // and from 0.2 on it kills.
  for (Case c : {Case{0.0f, false}, Case{0.19f, false}, Case{0.2f, true}, Case{0.5f, true}}) {
    SCOPED_TRACE(c.d);
    Restart();
    Enemy* enemy = SpawnEnemy("FloatingEnemy");
    FixtureCharacter* ball = Ball({-1.0f, c.d, 0});
    ASSERT_TRUE(enemy && ball);
    auto* body = ball->GetComponent<Rigidbody2D>();
    body->SetVelocity({4, 0});
    game_->Step(20);
    EXPECT_EQ(!enemy->gameObject().activeSelf(), c.enemyDies);
    // The whole list is compared, so a ball that touches the enemy during several of the 20 steps
    // must still be hurt just once, by 1.
    EXPECT_EQ(ball->damage_, c.enemyDies ? std::vector<int>{} : std::vector<int>{1});
    EXPECT_EQ(Coins(), c.enemyDies ? 5 : 0);
    EXPECT_GT(body->velocity().y, 0) << "the ball is thrown up either way";
  }
}

TEST_F(EnemiesTest, OnlyACrashingWoodBoxCrushes) {
  struct Case {
    const char* enemy;
    float boxSpeed;
    bool dies;
  };
  // Against the first case, the second changes only the box's speed and the third only the enemy,
  // so each shows one condition for the crush.
  for (Case c : {Case{"FloatingEnemy", -10, true}, Case{"FloatingEnemy", 0, false}, Case{"ToughEnemy", -10, false}}) {
    SCOPED_TRACE(std::string(c.enemy) + " " + std::to_string(c.boxSpeed));
    Restart();
    Enemy* enemy = SpawnEnemy(c.enemy);
    // The box without a starting speed begins lower, so that falling the short way to the enemy
    // gives it little speed.
    GameObject* box = Spawn("WoodBox", {0, c.boxSpeed < 0 ? 1.5f : 0.8f, 0});
    ASSERT_TRUE(enemy && box);
    box->GetComponent<Rigidbody2D>()->SetVelocity({0, c.boxSpeed});
    game_->Step(20);
    EXPECT_EQ(!enemy->gameObject().activeSelf(), c.dies);
    if (c.dies) {
      EXPECT_GT(box->GetComponent<Rigidbody2D>()->velocity().y, 0) << "the box bounces off";
    }
  }
}

TEST_F(EnemiesTest, ImpactForceIsTheNormalImpulseOverTheFixedStep) {
  Collision2D contact;
  contact.contacts = {ContactPoint2D{{}, {}, 0.03f, 0}, ContactPoint2D{{}, {}, 0.03f, 0}};
  // Two contacts of 0.03 add up to 0.06, and 0.06 / 0.02 gives 3. A collision without contacts
  // gives 0.
  EXPECT_FLOAT_EQ(Collision2DExtensions::GetImpactForce(contact, 0.02), 3.0f);
  EXPECT_FLOAT_EQ(Collision2DExtensions::GetImpactForce(Collision2D{}, 0.02), 0.0f);
}

TEST_F(EnemiesTest, PatrolOutsideItsRangeTurnsTowardIt) {
  // The range runs from x 2 to x 4.
  for (auto [x, expected] : {std::pair{0.0f, Direction::Right}, std::pair{6.0f, Direction::Left}}) {
    SCOPED_TRACE(x);
    Restart();
    Enemy* enemy = SpawnEnemy("PatrolEnemy", {x, 0, 0});
    ASSERT_TRUE(enemy);
    game_->Step(2);
    EXPECT_EQ(enemy->currentState(), EnemyState::MoveRage);
    EXPECT_EQ(enemy->CurDirection(), expected);
  }
}

TEST_F(EnemiesTest, AWallOnTheUpperSideTurnsTheEnemyAway) {
  for (auto [wallX, expected] : {std::pair{0.75f, Direction::Left}, std::pair{-0.75f, Direction::Right}}) {
    SCOPED_TRACE(wallX);
    Restart();
    Enemy* enemy = SpawnEnemy("FloatingEnemy");
    ASSERT_TRUE(enemy);
    game_->Step(1);
    // The enemy is first faced toward the wall, so the expected direction can only come from a
    // turn.
    enemy->SetCurDirection(expected == Direction::Left ? Direction::Right : Direction::Left);
    ASSERT_TRUE(Spawn("Wall", {wallX, 0.6f, 0}));
    game_->Step(3);
    EXPECT_EQ(enemy->CurDirection(), expected);
  }
}

TEST_F(EnemiesTest, AKilledEnemyPaysOnceAndShowsTheAmount) {
  Enemy* enemy = SpawnEnemy("FloatingEnemy", {1, 0, 0});
  ASSERT_TRUE(enemy);
  // Starting from 2 shows that the reward of 5 is added to the count, giving 7. Had the two
  // further kills below paid as well, it would be higher.
  GameData::Instance().CoinInMap().SetValue(2);
  game_->Step(1);
  ASSERT_TRUE(Spawn("Elements/Spike", {1, 0, 0}));  // a hazard reaches the enemy as a character
  game_->Step(3);
  enemy->SubtractHealth(1, nullptr);
  enemy->TranstionTo(EnemyState::Death);
  game_->Step(3);
  EXPECT_FALSE(enemy->gameObject().activeSelf());
  EXPECT_EQ(enemy->currentState(), EnemyState::Death);
  EXPECT_EQ(Coins(), 7);
  // Only labels that are enabled and active count, so one that is merely kept hidden in the scene
  // is left out.
  auto shownLabels = [this] {
    std::vector<std::string> shown;
    for (TextRenderer* text : scene().FindAll<TextRenderer>())
      if (text->isActiveAndEnabled()) shown.push_back(text->text());
    return shown;
  };
  EXPECT_EQ(shownLabels(), std::vector<std::string>{"+5"});
  game_->StepSeconds(3.5);
  EXPECT_TRUE(shownLabels().empty()) << "the label goes after 3 s";
}

TEST_F(EnemiesTest, WaterStopsTheEnemyAndItCanStillBeKilled) {
  Enemy* enemy = SpawnEnemy("FloatingEnemy");
  ASSERT_TRUE(enemy);
  game_->Step(1);
  enemy->DropWater();
  // No step runs between the call and the check: the state changes within DropWater itself, and
  // the kill below takes effect at once too.
  EXPECT_EQ(enemy->currentState(), EnemyState::DropWater);
  enemy->TranstionTo(EnemyState::Idle);
  EXPECT_EQ(enemy->currentState(), EnemyState::Idle);
  enemy->SubtractHealth(1, nullptr);
  EXPECT_FALSE(enemy->gameObject().activeSelf());
  EXPECT_EQ(Coins(), 5);
}

// The template's own torque must tip its box over, or a placed enemy never leaves its spot.
TEST_F(EnemiesTest, TheTemplateEnemyRollsAlongFlatGround) {
  ASSERT_TRUE(Spawn("Ground", {0, -0.5f, 0}));
  Enemy* enemy = SpawnEnemy("Elements/Enemy", {3, 0.41f, 0});
  ASSERT_TRUE(enemy);
  game_->StepSeconds(3);
  EXPECT_EQ(enemy->currentState(), EnemyState::MoveFree);
  // It started at x 3, so it has to cover more than 1.5 units in three seconds, beyond a mere
  // wobble in place.
  EXPECT_LT(enemy->transform().position().x, 1.5f) << "it rolls left on its own";
}

}  // namespace
}  // namespace rb
