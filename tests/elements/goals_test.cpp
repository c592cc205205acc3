/*
 * Follows a goal from the ball's entry to the win screen by counting two messages, one for the
 * controls stopping and one for the win. The counts are totals since the game was made, so they
 * show repeats as well as absence, and the loop over goals restarts the game. The locked door is
 * tested with the real ball, since the key is held by its Player. The last test drives the door's
 * animations directly, with no ball.
 */
#include "ball/player.h"
#include "elements/anim_win_door.h"
#include "elements/win_door.h"
#include "elements_test.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/rigidbody_2d.h"

namespace rb {
namespace {

using GoalsTest = ElementsTest;

const char* kStop = "StopControlUiGameMessage";
const char* kWin = "PopupWin::Message";

// The controls stop at once; the win screen opens 3 seconds later, once, whatever
// the ball does meanwhile.
TEST_F(GoalsTest, GoalWinsThreeSecondsAfterTheBallEnters) {
  for (const char* goal : {"Elements/WinPoint", "Elements/WinDoor"}) {
    SCOPED_TRACE(goal);
    Restart();
    ASSERT_TRUE(Spawn(goal, {0, 0, 0}));
    FixtureCharacter* ball = Ball({0, 0, 0});
    ASSERT_TRUE(ball);
    game_->Step(3);
    EXPECT_EQ(Count(kStop), 1);
    EXPECT_EQ(Count(kWin), 0);

    MoveTo(*ball, {4, 0, 0});
    game_->StepSeconds(1);
    MoveTo(*ball, {0, 0, 0});
    // With the second before it this makes about 2.8 s since the entry, and the next 0.3 s passes
    // the 3 s mark. Had coming back restarted the delay, the win would arrive about a second
    // later.
    game_->StepSeconds(1.8);
    EXPECT_EQ(Count(kWin), 0);
    game_->StepSeconds(0.3);
    EXPECT_EQ(Count(kWin), 1);
    EXPECT_EQ(Count(kStop), 1) << "the re-entry found the goal's trigger off";
    // This is long enough for a second win to show up, had the return at 1 s started one.
    game_->StepSeconds(4);
    EXPECT_EQ(Count(kWin), 1);
  }
}

TEST_F(GoalsTest, LevelReplacedBeforeTheDelayShowsNoWinScreen) {
  GameObject* goal = Spawn("Elements/WinPoint", {0, 0, 0});
  ASSERT_TRUE(goal && Ball({0, 0, 0}));
  game_->Step(3);
  ASSERT_EQ(Count(kStop), 1);
  // The goal goes while its delay is running, and the pending win has to go with it.
  scene().Destroy(*goal);
  game_->StepSeconds(4);
  EXPECT_EQ(Count(kWin), 0);
}

// The real ball: without the goal key the door ignores it; leaving, taking the key
// and coming back wins, and the ball glides into the door.
TEST_F(GoalsTest, LockedDoorOpensForTheBallCarryingTheKey) {
  GameObject* door = Spawn("LockedDoor", {0, 0, 0});
  GameObject* ball = Spawn("Ball", {4, 0, 0});
  ASSERT_TRUE(door && ball);
  auto* player = ball->GetComponent<Player>();
  auto* body = ball->GetComponent<Rigidbody2D>();
  // There is no ground here, so without this the ball would fall away from the door.
  body->SetGravityScale(0);
  game_->Step(2);
  MoveTo(*player, {0, 0, 0});
  game_->StepSeconds(1);
  EXPECT_EQ(Count(kStop), 0);
  // A refused ball keeps its physics and the door keeps its collider on, so a later entry can
  // still be noticed.
  EXPECT_TRUE(body->simulated());
  EXPECT_TRUE(door->GetComponent<Collider2D>()->enabled());

  // The ball is held outside for a few frames so that its return counts as a new entry.
  MoveTo(*player, {4, 0, 0});
  game_->Step(3);
  player->SetHasKeyWinPoint(true);
  MoveTo(*player, {0, 0, 0});
  game_->Step(3);
  EXPECT_EQ(Count(kStop), 1);
  EXPECT_FALSE(body->simulated()) << "the ball glides into the goal";
  game_->StepSeconds(3);
  EXPECT_EQ(Count(kWin), 1);
  EXPECT_TRUE(player->HasKeyWinPoint()) << "the door keeps no key";
  // The glide ends slightly left of the door's origin, at about x -0.1.
  EXPECT_NEAR(ball->transform().position().x, -0.1f, 0.05f);
}

TEST_F(GoalsTest, DoorOpeningSettlesIntoIdleOpen) {
  GameObject* door = Spawn("Elements/WinDoor", {0, 0, 0});
  ASSERT_TRUE(door);
  GameObject& anim = door->transform().Find("Anim")->gameObject();
  auto* skeleton = anim.GetComponent<SkeletonAnimation>();
  auto* animDoor = anim.GetComponent<AnimWinDoor>();
  game_->Step();
  EXPECT_EQ(skeleton->skin(), "gold");
  animDoor->IdleLock();
  game_->StepSeconds(1.5);
  EXPECT_EQ(skeleton->CurrentAnimationName(), "idle_lock") << "idle animations loop";
  animDoor->Open();
  // The opening plays once: it is still running after 0.3 s and has given way to the open idle by
  // 0.8 s.
  game_->StepSeconds(0.3);
  EXPECT_EQ(skeleton->CurrentAnimationName(), "open");
  game_->StepSeconds(0.5);
  EXPECT_EQ(skeleton->CurrentAnimationName(), "idle_open");
}

}  // namespace
}  // namespace rb
