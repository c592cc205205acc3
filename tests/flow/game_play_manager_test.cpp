/*
 * Publishes the messages that menus and popups send and checks what the level flow builds, keeps
 * or clears. Play builds a map and a ball, or reuses those already loaded; replay and next drop
 * both at once and rebuild them in later frames; revive keeps both and only moves the ball.
 * Progress lives in the shared GameData instance, which the tests set to odd values first so that
 * a reset shows. FlowGame supplies the scene, the helpers and the captured log.
 */
#include "flow/game_play_manager.h"

#include <gtest/gtest.h>

#include "flow/flow_game.h"
#include "flow/map_manager.h"
#include "menus/menu_level_popup.h"
#include "menus/menu_world_popup.h"
#include "progress/ball_data.h"

namespace rb {
namespace {

// The message type is deduced from the argument, so each caller must pass the exact type the
// subscribers listen for.
void Publish(const auto& message) { MessageBroker::Default().Publish(message); }

TEST(GamePlayManager, NothingOfALevelExistsBeforePlay) {
  FlowGame g;
  g.game.Step(5);
  EXPECT_EQ(g.flow().mapManager(), nullptr);
  EXPECT_EQ(g.ball(), nullptr);
  EXPECT_EQ(g.scene().Find("Map1"), nullptr);
}

TEST(GamePlayManager, PlayBuildsTheMapAndTheBallAtTheStartCheckpoint) {
  FlowGame g;
  // Leftovers of an earlier run: coins, duration and screen all differ from what a new level must
  // show.
  GameData::Instance().CoinInMap().SetValue(9);
  GameData::Instance().Duration = 40;
  GameData::Instance().CurrentScreen = TypeScreen::menu;
  g.PlayLevel(1);
  ASSERT_NE(g.flow().mapManager(), nullptr);
  ASSERT_NE(g.ball(), nullptr);
  EXPECT_EQ(g.ball()->transform().position(), g.Spawn("CheckPointA"));
  EXPECT_EQ(GameData::Instance().CoinInMap().Value(), 0);
  EXPECT_EQ(GameData::Instance().StarOnMap().Value(), -1);
  EXPECT_EQ(GameData::Instance().CurrentStarAtCheckPoint, -1);
  EXPECT_EQ(GameData::Instance().CurrentScreen, TypeScreen::game_play);
  // PlayLevel runs one frame after publishing, so a small count is allowed; the old 40 is not.
  EXPECT_LE(GameData::Instance().Duration, 1);
  EXPECT_EQ(g.game.CountMessages("StopControlUiGameMessage"), 1);
  EXPECT_TRUE(g.log.Has("[tracking] level_start from_where=menu_click level_id=1"));
}

TEST(GamePlayManager, ReplayRebuildsMapAndBallOnTheNextFrame) {
  FlowGame g;
  g.PlayLevel(1);
  // Kept for its address alone. Replay destroys this object, so the pointer must not be
  // dereferenced afterwards.
  GameObject* oldMap = &g.flow().mapManager()->gameObject();
  // Reaching the second checkpoint makes idCheckPoint 1, which gives the replay something to set
  // back to 0.
  g.MoveBall(g.Spawn("CheckPointB"));
  GameData::Instance().CoinInMap().SetValue(4);
  GameData::Instance().StarOnMap().SetValue(1);
  ASSERT_EQ(GameData::Instance().idCheckPoint, 1);

  // Subscribers run inside Publish, so the checks below see the reset before any frame has passed.
  Publish(ReplayMessage{});
  // Reset before the new map exists.
  EXPECT_EQ(g.flow().mapManager(), nullptr);
  EXPECT_EQ(g.ball(), nullptr);
  EXPECT_EQ(GameData::Instance().CoinInMap().Value(), 0);
  EXPECT_EQ(GameData::Instance().StarOnMap().Value(), -1);
  EXPECT_EQ(GameData::Instance().idCheckPoint, 0);
  EXPECT_TRUE(g.log.Has("Replay GameplayManager"));

  g.game.Step();  // the old level is destroyed at the end of this frame
  g.game.Step();
  ASSERT_NE(g.flow().mapManager(), nullptr);
  EXPECT_NE(&g.flow().mapManager()->gameObject(), oldMap);
  // Counts the maps in the scene to make sure the old one is gone and not merely forgotten by the
  // manager.
  EXPECT_EQ(g.scene().FindAll<MapManager>().size(), 1u);
  ASSERT_NE(g.ball(), nullptr);
  EXPECT_EQ(g.ball()->transform().position(), g.Spawn("CheckPointA"));
  EXPECT_TRUE(g.log.Has("level_start from_where=replay_click level_id=1"));
}

TEST(GamePlayManager, NextPlaysTheLevelTheWinScreenChose) {
  FlowGame g;
  g.PlayLevel(1);
  // The next level is chosen through Lv before the message is sent; NextMessage itself carries no
  // level number.
  GameData::Instance().Lv().SetValue(2);
  Publish(NextMessage{});
  g.game.Step(2);
  EXPECT_EQ(g.scene().Find("Map1"), nullptr);
  ASSERT_NE(g.scene().Find("Map2"), nullptr);
  EXPECT_TRUE(g.log.Has("level_start from_where=next_click level_id=2"));
}

TEST(GamePlayManager, ReviveKeepsMapBallAndProgressAndMovesTheBallToTheCheckpoint) {
  FlowGame g;
  g.PlayLevel(1);
  MapManager* map = g.flow().mapManager();
  GameObject* ball = g.ball();
  g.MoveBall(g.Spawn("CheckPointB"));
  GameData::Instance().CoinInMap().SetValue(3);
  GameData::Instance().StarOnMap().SetValue(0);
  // Moves the ball off the checkpoint, so finding it there again can only be the work of the
  // revive.
  g.MoveBall({30, 8, 0});  // somewhere the ball dies

  Publish(ReviveMessage(false));
  EXPECT_EQ(g.flow().mapManager(), map);
  EXPECT_EQ(g.ball(), ball);
  // No step is taken after the message: the ball must be in place as soon as Publish returns.
  EXPECT_EQ(ball->transform().position(), g.Spawn("CheckPointB"));
  EXPECT_EQ(ball->GetComponent<TestBall>()->revives, 1);
  EXPECT_EQ(GameData::Instance().CoinInMap().Value(), 3);
  EXPECT_EQ(GameData::Instance().StarOnMap().Value(), 0);
  EXPECT_EQ(GameData::Instance().idCheckPoint, 1);
}

TEST(GamePlayManager, PlayFromAMenuReusesALoadedLevelWhereItIs) {
  FlowGame g;
  g.PlayLevel(1);
  MapManager* map = g.flow().mapManager();
  GameObject* ball = g.ball();
  // Play must not send the ball back to the start, so x still has to be 7 afterwards.
  g.MoveBall({7, 2, 0});
  Publish(ClickPlayMessage{});
  g.game.Step();
  EXPECT_EQ(g.flow().mapManager(), map);
  EXPECT_EQ(g.ball(), ball);
  EXPECT_FLOAT_EQ(ball->transform().position().x, 7);
}

TEST(GamePlayManager, MenusClearTheLevelWhileDurationKeepsCounting) {
  struct Case {
    const char* name;
    std::function<void()> publish;
  };
  for (const Case& c : {Case{"level select", [] { Publish(MenuLevelPopup::Message(true)); }},
                        Case{"world menu", [] { Publish(MenuWorldPopup::Message(true)); }}}) {
    FlowGame g;
    g.PlayLevel(1);
    c.publish();
    g.game.Step();
    EXPECT_EQ(g.flow().mapManager(), nullptr) << c.name;
    EXPECT_EQ(g.ball(), nullptr) << c.name;
    EXPECT_EQ(g.scene().Find("Map1"), nullptr) << c.name;
    EXPECT_EQ(g.scene().Find("Ball"), nullptr) << c.name;
    // Read after the level is gone: two more seconds in the menu must add exactly 2, and the next
    // level start must set the count back.
    int before = GameData::Instance().Duration;
    g.game.StepSeconds(2);
    EXPECT_EQ(GameData::Instance().Duration, before + 2) << c.name;
    g.PlayLevel(1);
    EXPECT_LE(GameData::Instance().Duration, 1) << c.name;
  }
}

// However long the menu was open, a level's first second ends one second into it.
TEST(GamePlayManager, DurationCountsWholeSecondsFromTheLevelStart) {
  FlowGame g;
  // Half a second passes before the level. Counted from the scene's start, 0.5 + 0.9 would already
  // give 1; counted from the level it is 0, and 1 only after 0.9 + 0.2 seconds.
  g.game.StepSeconds(0.5);
  g.PlayLevel(1);
  g.game.StepSeconds(0.9);
  EXPECT_EQ(GameData::Instance().Duration, 0);
  g.game.StepSeconds(0.2);
  EXPECT_EQ(GameData::Instance().Duration, 1);
}

TEST(GamePlayManager, DurationStandsStillWhileTimeIsStopped) {
  FlowGame g;
  g.PlayLevel(1);
  g.game.StepSeconds(3);
  EXPECT_EQ(GameData::Instance().Duration, 3);
  // Frames still run during the next two seconds, but scaled time stands still, so the count must
  // stay at 3.
  g.scene().time().timeScale = 0;
  g.game.StepSeconds(2);
  EXPECT_EQ(GameData::Instance().Duration, 3);
}

TEST(GamePlayManager, TrialSkinIsReportedOnReplayOnly) {
  FlowGame g;
  // Any ball data that is not null counts as a trial skin. It is set before play to show that
  // starting from the menu doesn't report it.
  BallDataManager::Instance().SetCurrentBallTrial(std::make_shared<BallData>());
  g.PlayLevel(1);
  EXPECT_FALSE(g.log.Has("play_trying_new_skin"));
  Publish(ReplayMessage{});
  EXPECT_TRUE(g.log.Has("[tracking] play_trying_new_skin from_where=in_menu level_id=1 ball_skin=Main_ball_01"));
  BallDataManager::Instance().SetCurrentBallTrial(nullptr);
  // Has searches every captured line, so the report from the first replay must be removed before
  // looking for a second one.
  g.log.lines.clear();
  g.game.Step(2);
  Publish(ReplayMessage{});
  EXPECT_FALSE(g.log.Has("play_trying_new_skin"));
}

TEST(GamePlayManager, ALevelWithoutAMapTemplateIsReportedAndNothingIsBuilt) {
  FlowGame g;
  // The failed start leaves no map, so Spawn, which dereferences the object it finds, can't be
  // used until a level is built.
  g.PlayLevel(99);
  EXPECT_TRUE(g.log.Has("MyMaps/map_99"));
  EXPECT_EQ(g.flow().mapManager(), nullptr);
  EXPECT_EQ(g.ball(), nullptr);
  // The game goes on: a playable level still starts.
  g.PlayLevel(1);
  EXPECT_NE(g.ball(), nullptr);
}

TEST(GamePlayManager, TwoStartCheckpointsAreReportedOnceAndTheFirstIsUsed) {
  FlowGame g;
  g.PlayLevel(2);
  EXPECT_EQ(g.log.Count("Have More Than 2 Start Point. Only Have A Start Point"), 1);
  ASSERT_NE(g.ball(), nullptr);
  // The level is still playable with two start checkpoints: the ball goes to the first one.
  EXPECT_EQ(g.ball()->transform().position(), g.Spawn("StartOne"));
}

}  // namespace
}  // namespace rb
