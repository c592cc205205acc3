#include <gtest/gtest.h>

#include "ball_game.h"
#include "elements/register_element_components.h"
#include "flow/game_play_manager.h"
#include "flow/level_messages.h"
#include "platform/physics/rigidbody_2d.h"
#include "screens/popup_continue.h"

namespace rb {
namespace {

// The level flow of the game with the real ball on a small map of tests/fixtures/ball.
class BallLevel : public BallGame {
 public:
  BallLevel() {
    game.LoadScene("Scenes/ball_level");
    GameData::Instance().Lv().SetValue(1);
    MessageBroker::Default().Publish(ClickPlayMessage{});
    game.Step(10);
  }
  Player& ball() { return *scene().FindFirst<GamePlayManager>()->ball()->GetComponent<Player>(); }
  Scene& scene() { return game.scene(); }
};

TEST(BallLevelRun, ALostLifeRevivesTheBallAtItsCheckpointWithControls) {
  BallLevel level;
  Player& ball = level.ball();
  EXPECT_NEAR(ball.transform().position().x, 0, 0.05f);
  ball.transform().SetPosition({10, 0.5f, 0});
  level.game.Step(3);
  ASSERT_EQ(GameData::Instance().idCheckPoint, 1);
  ball.transform().SetPosition({20, 0.5f, 0});
  level.game.Step(3);

  ball.SubtractHealth(5, nullptr);
  level.game.Step();
  EXPECT_NEAR(ball.transform().position().x, 10, 0.05f) << "back at checkpoint B";
  EXPECT_EQ(ball.ballData->life, 1);
  EXPECT_FALSE(ball.stopControl());
  level.game.StepSeconds(1.6);  // the sprite has grown back
  level.game.Hold("right");
  level.game.StepSeconds(1);
  EXPECT_GT(ball.body()->velocity().x, 4.0f);
}

// Both spikes under a ball on its last health point enter in one step: the first
// takes the life, the second must not hurt the ball already back at its checkpoint.
TEST(BallLevelRun, ASecondSpikeInTheStepALifeIsLostLeavesTheRevivedBallWhole) {
  RegisterElementComponents();
  BallLevel level;
  Player& ball = level.ball();
  level.game.Instantiate("Elements/Spike", {29.6f, 0.2f, 0});
  level.game.Instantiate("Elements/Spike", {30.4f, 0.2f, 0});
  level.game.Step(2);
  ball.ballData->health = 1;
  ball.transform().SetPosition({30, 0.5f, 0});
  level.game.Step(3);
  EXPECT_NEAR(ball.transform().position().x, 0, 0.05f) << "revived at the start";
  EXPECT_EQ(ball.ballData->life, 1);
  EXPECT_EQ(ball.ballData->health, 3);
  EXPECT_FALSE(ball.immortal());

  // Later hits count again.
  level.game.StepSeconds(0.5);
  ball.SubtractHealth(1, nullptr);
  EXPECT_EQ(ball.ballData->health, 2);
}

TEST(BallLevelRun, ABallReplacedWhileSinkingTakesNoDamageLater) {
  BallLevel level;
  Player& old = level.ball();
  old.DropWater();
  BallGame::Spy<ReviveMessage> revive;
  BallGame::Spy<PopupContinue::Message> popup;
  MessageBroker::Default().Publish(ReplayMessage{});
  level.game.Step(2);
  Player& fresh = level.ball();
  EXPECT_NE(&fresh, &old);
  EXPECT_FALSE(fresh.stopControl()) << "the replay gave the controls back";
  level.game.StepSeconds(4);
  EXPECT_TRUE(revive.seen.empty());
  EXPECT_TRUE(popup.seen.empty());
  EXPECT_EQ(fresh.ballData->life, 2);
}

// Off an open edge of the map the ball would fall for good: out of the level it
// loses a life like in a pit, and once without lives it is offered the continue once.
TEST(BallLevelRun, ABallFallingOutOfTheLevelLosesALife) {
  BallLevel level;
  Player& ball = level.ball();
  BallGame::Spy<ReviveMessage> revive;
  BallGame::Spy<PopupContinue::Message> popup;
  ball.transform().SetPosition({-8, -3.5f, 0});
  level.game.Step(2);
  EXPECT_TRUE(revive.seen.empty()) << "just under the view is still in the level";
  ball.transform().SetPosition({-8, -4.5f, 0});
  level.game.Step(2);
  ASSERT_EQ(revive.seen.size(), 1u);
  EXPECT_EQ(ball.ballData->life, 1);
  EXPECT_NEAR(ball.transform().position().x, 0, 0.05f) << "back at the start";
  EXPECT_TRUE(ball.gameObject().activeSelf());

  ball.ballData->life = 0;
  ball.transform().SetPosition({-8, -6, 0});
  level.game.StepSeconds(1);
  EXPECT_EQ(popup.seen.size(), 1u);
  EXPECT_EQ(revive.seen.size(), 1u);
  EXPECT_FALSE(ball.gameObject().activeSelf()) << "out of play until the continue screen revives it";
}

}  // namespace
}  // namespace rb
