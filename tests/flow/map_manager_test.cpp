/*
 * Plays fixture levels to check checkpoint numbering, where a revive puts the ball, and how the
 * map's objects are restored. Moving the ball into a checkpoint's trigger stores that checkpoint's
 * id in GameData, and a later revive message looks the id up to place the ball and, at some
 * checkpoints, to shift the camera's left bound. Replay undoes that shift. The last tests follow a
 * crate through a revive, with and without a component that restores itself.
 */
#include "flow/map_manager.h"

#include <gtest/gtest.h>

#include "flow/camera_manager.h"
#include "flow/check_point.h"
#include "flow/flow_game.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/camera.h"

namespace rb {
namespace {

// Works for level 1 alone; tests of level 2 spell out their Map2 paths.
GameObject* Find(FlowGame& g, const std::string& path) { return g.scene().Find("Map1/" + path); }

TEST(MapManager, NumbersCheckpointsInHierarchyOrderAndFindsItsMarkers) {
  FlowGame g;
  g.PlayLevel(1);
  MapManager* map = g.flow().mapManager();
  auto checkpoints = map->CheckPoints();
  ASSERT_EQ(checkpoints.size(), 3u);
  EXPECT_EQ(checkpoints[0]->gameObject().name, "CheckPointA");
  EXPECT_EQ(checkpoints[2]->gameObject().name, "CheckPointC");  // nested in a group
  for (int i = 0; i < 3; ++i) EXPECT_EQ(checkpoints[i]->Id(), i);
  EXPECT_EQ(map->StartMap(), &Find(g, "CheckPointA/StartMap")->transform());
  EXPECT_EQ(map->EndMap(), &Find(g, "EndMap")->transform());
  // Passed checkpoints show their flag from the start; the level's start does not touch its own.
  EXPECT_TRUE(Find(g, "CheckPointB/Flag")->activeSelf());
  // The flag's On child stays hidden until the checkpoint is passed.
  EXPECT_FALSE(Find(g, "CheckPointB/Flag/On")->activeSelf());
}

TEST(MapManager, PassingCheckpointsMovesTheRevivePoint) {
  FlowGame g;
  g.PlayLevel(1);
  GameData::Instance().StarOnMap().SetValue(1);
  // Goes straight to the third checkpoint: ids follow the hierarchy, and none has to be passed
  // before another.
  g.MoveBall(g.scene().Find("Map1/Group/CheckPointC/PointSpawn")->transform().position());
  EXPECT_EQ(GameData::Instance().idCheckPoint, 2);
  EXPECT_EQ(GameData::Instance().CurrentStarAtCheckPoint, 1);
  EXPECT_TRUE(g.scene().Find("Map1/Group/CheckPointC/Flag/On")->activeSelf());

  // Going back to a lower checkpoint still moves the revive point: the id drops from 2 to 1, and
  // only that checkpoint is the start point.
  g.MoveBall(g.Spawn("CheckPointB"));
  EXPECT_EQ(GameData::Instance().idCheckPoint, 1);
  auto checkpoints = g.flow().mapManager()->CheckPoints();
  EXPECT_FALSE(checkpoints[0]->StartPoint());
  EXPECT_TRUE(checkpoints[1]->StartPoint());
  EXPECT_FALSE(checkpoints[2]->StartPoint());

  // A passed checkpoint fires once: touching it again changes nothing.
  g.MoveBall({30, 8, 0});
  // Set by hand to a value the second checkpoint would not write. If it fired again, the id would
  // return to 1.
  GameData::Instance().idCheckPoint = 2;
  g.MoveBall(g.Spawn("CheckPointB"));
  EXPECT_EQ(GameData::Instance().idCheckPoint, 2);
}

TEST(MapManager, TouchingTheLevelStartAgainMakesItTheStartPoint) {
  FlowGame g;
  g.PlayLevel(1);
  g.MoveBall(g.Spawn("CheckPointB"));
  // Unlike a passed checkpoint, which fires once, the level's start takes over again when the ball
  // comes back to it.
  g.MoveBall(g.Spawn("CheckPointA"));
  EXPECT_EQ(GameData::Instance().idCheckPoint, 0);
  EXPECT_TRUE(g.flow().mapManager()->CheckPoints()[0]->StartPoint());
  EXPECT_FALSE(g.flow().mapManager()->CheckPoints()[1]->StartPoint());
  EXPECT_FALSE(Find(g, "CheckPointA/Flag")->activeSelf());
}

TEST(MapManager, ReviveAtACheckpointMovesTheCameraLeftBoundUntilReplay) {
  FlowGame g;
  g.PlayLevel(1);
  auto* cam = g.scene().FindFirst<CameraManager>();
  g.MoveBall(g.scene().Find("Map1/Group/CheckPointC/PointSpawn")->transform().position());
  MessageBroker::Default().Publish(ReviveMessage(false));
  float markerX = g.scene().Find("Map1/Group/CheckPointC/StartMap")->transform().position().x;
  EXPECT_FLOAT_EQ(markerX, 22);
  // The bound lies 0.25 to the right of the marker: 22 + 0.25 = 22.25. The map and the camera must
  // agree on it.
  EXPECT_FLOAT_EQ(g.flow().mapManager()->AnchorBottomLeft().x, 22.25f);
  EXPECT_FLOAT_EQ(cam->anchorBottomLeft().x, 22.25f);
  EXPECT_TRUE(g.scene().Find("Map1/Group/CheckPointC/StartMap")->activeSelf());
  float halfWidth = cam->GetComponent<Camera>()->halfExtents().x;
  // The camera's centre can go no further left than half a view width from the bound, which keeps
  // the view's left edge at 22.25.
  EXPECT_FLOAT_EQ(cam->centerCamBottomLeft().x, 22.25f + halfWidth);
  // Even with the ball far to the left the camera stays right of the new bound.
  g.MoveBall(g.Spawn("CheckPointA"));
  // Gives the camera time to follow the ball, so the check tests the limit and not a camera that
  // has yet to move.
  g.game.StepSeconds(2);
  EXPECT_GE(cam->transform().position().x, 22.25f + halfWidth - 1e-3f);

  MessageBroker::Default().Publish(ReplayMessage{});
  // The rebuilt map starts with its own bound of 0, and the camera has to pick that up too.
  g.game.Step(2);
  EXPECT_FLOAT_EQ(g.flow().mapManager()->AnchorBottomLeft().x, 0);
  EXPECT_FLOAT_EQ(cam->anchorBottomLeft().x, 0);
}

TEST(MapManager, ReviveAtAQuietCheckpointLeavesBoundsAndMarker) {
  FlowGame g;
  g.PlayLevel(2);
  g.MoveBall(g.Spawn("Quiet"));
  // Ids start at 0, so this is the level's third checkpoint. The check makes sure the trigger
  // fired before the revive is tested.
  ASSERT_EQ(GameData::Instance().idCheckPoint, 2);
  g.MoveBall({30, 8, 0});
  MessageBroker::Default().Publish(ReviveMessage(true));
  EXPECT_EQ(g.ball()->transform().position(), g.Spawn("Quiet"));
  EXPECT_FLOAT_EQ(g.flow().mapManager()->AnchorBottomLeft().x, 0);
  EXPECT_FALSE(g.scene().Find("Map2/Quiet/StartMap")->activeSelf());
}

TEST(MapManager, BeforeAnyCheckpointTheBallRevivesAtTheFirstOne) {
  FlowGame g;
  g.PlayLevel(2);
  g.MoveBall({30, 8, 0});
  // Puts the id back to 0 in case the ball has touched a checkpoint, so the revive uses the first
  // one.
  GameData::Instance().idCheckPoint = 0;
  MessageBroker::Default().Publish(ReviveMessage(false));
  EXPECT_EQ(g.ball()->transform().position(), g.Spawn("StartOne"));
}

TEST(MapManager, AReviveNamingNoCheckpointFallsBackToTheLevelStart) {
  FlowGame g;
  g.PlayLevel(1);
  g.MoveBall({30, 8, 0});
  // The level has ids 0 to 2, so 7 matches no checkpoint. The revive logs this and uses the start
  // instead of failing.
  GameData::Instance().idCheckPoint = 7;
  MessageBroker::Default().Publish(ReviveMessage(false));
  EXPECT_TRUE(g.log.Has("no checkpoint 7"));
  EXPECT_EQ(g.ball()->transform().position(), g.Spawn("CheckPointA"));
}

TEST(ObjectInGamePlay, ReviveRestoresPoseAndStopsTheBodyButKeepsItsSpin) {
  FlowGame g;
  g.PlayLevel(1);
  GameObject* crate = Find(g, "Crate");
  auto* body = crate->GetComponent<Rigidbody2D>();
  body->SetVelocity({3, 1});
  body->SetAngularVelocity(90);
  g.game.Step(30);
  // The crate starts at x = 6. It must have clearly moved first, or restoring its pose would prove
  // nothing.
  ASSERT_GT(crate->transform().position().x, 6.5f);
  float spin = body->angularVelocity();
  // A spin that had died down to 0 would make the equality check below pass even if the revive
  // cleared it.
  ASSERT_GT(spin, 45);
  MessageBroker::Default().Publish(ReviveMessage(false));
  EXPECT_EQ(crate->transform().position(), Vec3(6, 6, 0));
  EXPECT_EQ(crate->transform().eulerAngles().z, 0);
  EXPECT_EQ(body->velocity(), Vec2(0, 0));
  EXPECT_EQ(body->angularVelocity(), spin);
  // Runs physics once more: the crate must stay at x = 6, so the body has to be restored along
  // with the transform.
  g.game.Step();
  EXPECT_NEAR(crate->transform().position().x, 6, 1e-3);
}

// Counts its revives and restores nothing, so any change to the crate's pose would have to come
// from elsewhere.
class SelfRestoring : public Component, public IObjectRevive {
 public:
  static void Describe(TypeBuilder<SelfRestoring>&) {}
  void Revive() override { ++revives; }
  int revives = 0;
};

TEST(ObjectInGamePlay, HandsOverToAnObjectThatRestoresItself) {
  FlowGame g;
  g.PlayLevel(1);
  GameObject* crate = Find(g, "Crate");
  // Added by type to the live crate, so unlike TestBall it needs no entry in the component
  // registry.
  auto& self = crate->AddComponent<SelfRestoring>();
  crate->transform().SetPosition({9, 9, 0});
  MessageBroker::Default().Publish(ReviveMessage(true));
  EXPECT_EQ(self.revives, 1);
  // The crate stays at (9, 9) instead of returning to (6, 6): with a component that handles
  // revives itself, the saved pose is not applied.
  EXPECT_EQ(crate->transform().position(), Vec3(9, 9, 0));
}

}  // namespace
}  // namespace rb
