/*
 * Checks the level camera: when it is on, how it follows the ball within a range worked out from
 * two anchors, and when its background is kept or replaced. Tests start a level, move the ball or
 * publish a message, then step the game before reading the camera. The anchor tests call SetAnchor
 * after PlayLevel, so they measure against their own numbers.
 */
#include "flow/camera_manager.h"

#include <cmath>

#include <gtest/gtest.h>

#include "flow/flow_game.h"
#include "menus/menu_level_popup.h"
#include "platform/render/camera.h"
#include "progress/world.h"

namespace rb {
namespace {

class CameraTest : public ::testing::Test {
 protected:
  CameraManager& cam() { return *g.scene().FindFirst<CameraManager>(); }
  Vec2 half() { return cam().GetComponent<Camera>()->halfExtents(); }
  Vec3 at() { return cam().transform().position(); }
  void PutBall(Vec2 p) { g.ball()->transform().SetPosition({p.x, p.y, 0}); }
  // Fixed steps run while stepping `frames` frames.
  int StepCounting(int frames) {
    double before = g.scene().time().fixedTime;
    g.game.Step(frames);
    // Rounded, because a quotient such as 5.9999 would lose a step if it were cut to an int.
    return static_cast<int>(std::lround((g.scene().time().fixedTime - before) / Time::kFixedDeltaTime));
  }
  std::shared_ptr<World> WorldAt(const char* path) { return g.game.engine().resources().Record<World>(path); }
  FlowGame g;
};

TEST_F(CameraTest, OffUntilALevelIsPlayed) {
  EXPECT_FALSE(cam().gameObject().activeSelf());
  g.PlayLevel(1);
  EXPECT_TRUE(cam().gameObject().activeSelf());
  EXPECT_TRUE(cam().isPlaying());
  MessageBroker::Default().Publish(MenuLevelPopup::Message(true));
  EXPECT_FALSE(cam().gameObject().activeSelf());
  EXPECT_FALSE(cam().isPlaying());
}

TEST_F(CameraTest, FollowsTheBallInsideTheRangeTheAnchorsAllow) {
  g.PlayLevel(1);
  cam().SetAnchor({0, 0}, {40, 10});
  // A view exactly as tall as the anchors leaves no vertical play.
  EXPECT_FLOAT_EQ(cam().centerCamBottomLeft().y, 5);
  EXPECT_FLOAT_EQ(cam().centerCamTopRight().y, 5);
  // The centre stays half a view inside each anchor, which gives the range its two ends.
  EXPECT_FLOAT_EQ(cam().centerCamBottomLeft().x, half().x);
  EXPECT_FLOAT_EQ(cam().centerCamTopRight().x, 40 - half().x);
  struct Case {
    Vec2 ball;
    Vec2 settles;
  };
  // x 20 lies inside the range and is reached; 35 and -3 lie beyond it, so the camera stops at the
  // nearer end.
  for (Case c : {Case{{20, 8}, {20, 5}}, Case{{35, 2}, {40 - half().x, 5}}, Case{{-3, 1}, {half().x, 5}}}) {
    PutBall(c.ball);
    g.game.StepSeconds(4);
    EXPECT_NEAR(at().x, c.settles.x, 1e-3) << c.ball.x;
    EXPECT_NEAR(at().y, c.settles.y, 1e-3) << c.ball.x;
    EXPECT_FLOAT_EQ(at().z, -10);
  }
}

TEST_F(CameraTest, StartsAtTheLowerLeftOfItsRangeAndGlidesAnEighthPerStep) {
  g.PlayLevel(1);
  PutBall({20, 2});
  cam().SetAnchor({0, 0}, {40, 10});
  float x0 = half().x;
  // No step has run since SetAnchor, so that call itself must place the camera.
  EXPECT_FLOAT_EQ(at().x, x0);
  EXPECT_FLOAT_EQ(at().y, 5);
  int steps = StepCounting(6);
  ASSERT_GT(steps, 0);
  // Each fixed step leaves 7/8 of the distance: after two steps 0.765625 of the gap from x0 to 20
  // remains.
  float expected = 20 - (20 - x0) * std::pow(0.875f, static_cast<float>(steps));
  EXPECT_NEAR(at().x, expected, 1e-3);
}

TEST_F(CameraTest, AnchorsNarrowerThanTheViewSettleAtTheUpperEnds) {
  g.PlayLevel(1);
  // With a half height of 5 the vertical ends cross: the lower is 0 + 5 = 5, the upper 4 - 5 = -1,
  // and the upper wins.
  cam().SetAnchor({0, 0}, {10, 4});
  PutBall({3, 1});
  g.game.StepSeconds(4);
  EXPECT_NEAR(at().x, 10 - half().x, 1e-3);
  EXPECT_NEAR(at().y, 4 - half().y, 1e-3);
}

TEST_F(CameraTest, BackgroundStaysWithinAWorldAndIsReplacedForAnother) {
  GameData::Instance().SetCurrentWorld(WorldAt("Data/Chapter/Chapter 1"));
  g.PlayLevel(1);
  GameObject* first = cam().background();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->name, "Background1");
  EXPECT_EQ(first->transform().parent(), &cam().transform());

  MessageBroker::Default().Publish(ReplayMessage{});
  g.game.Step(2);
  EXPECT_EQ(cam().background(), first);

  GameData::Instance().SetCurrentWorld(WorldAt("Data/Chapter/Chapter 2"));
  GameData::Instance().Lv().SetValue(16);
  MessageBroker::Default().Publish(NextMessage{});
  g.game.Step(2);
  ASSERT_NE(cam().background(), nullptr);
  EXPECT_EQ(cam().background()->name, "Background2");
  // Looked up by path to show that the old background has left the scene, not just the camera's
  // pointer.
  EXPECT_EQ(g.scene().Find("Game/Camera/Background1"), nullptr);

  MessageBroker::Default().Publish(MenuLevelPopup::Message(true));
  g.game.Step();
  EXPECT_EQ(cam().background(), nullptr);
  EXPECT_EQ(g.scene().Find("Game/Camera/Background2"), nullptr);
}

}  // namespace
}  // namespace rb
