#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "core/message_broker.h"
#include "flow/game_data.h"
#include "flow/game_play_manager.h"
#include "flow/i_object_revive.h"
#include "flow/level_messages.h"
#include "flow/register_flow_components.h"
#include "platform/base/log_capture.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/resources.h"
#include "platform/scene/scene.h"
#include "progress/ball_data_manager.h"
#include "support/fresh_install_game.h"

namespace rb {

// Stands in for the ball: counts the revives the level flow asks for.
class TestBall : public Component, public IObjectRevive {
 public:
  static void Describe(TypeBuilder<TestBall>&) {}
  void Revive() override { ++revives; }
  int revives = 0;
};

// The game scene of tests/fixtures/flow, headless, on a fresh install.
class FlowGame : public FreshInstallGame {
 public:
  FlowGame() : FreshInstallGame(Options()) {
    game.LoadScene("Scenes/game");
  }
  static HeadlessGame::Options Options() {
    RegisterFlowComponents();
    ComponentRegistry::Instance().Register<TestBall>("TestBall");
    HeadlessGame::Options options;
    options.contentRoots = {HeadlessGame::FixturesDir() / "flow"};
    return options;
  }

  Scene& scene() { return game.scene(); }
  GamePlayManager& flow() { return *scene().FindFirst<GamePlayManager>(); }
  GameObject* ball() { return flow().ball(); }
  Vec3 Spawn(const std::string& checkpoint) {
    return scene().Find("Map" + std::to_string(GameData::Instance().Lv().Value()) + "/" + checkpoint + "/PointSpawn")
        ->transform()
        .position();
  }
  // Chooses level lv and plays it as a menu would.
  void PlayLevel(int lv) {
    GameData::Instance().Lv().SetValue(lv);
    MessageBroker::Default().Publish(ClickPlayMessage{});
    game.Step();
  }
  // Puts the ball at a point and lets physics report the triggers it enters.
  void MoveBall(Vec3 to) {
    ball()->transform().SetPosition(to);
    game.Step(3);
  }

  testing::LogCapture log;
};

}  // namespace rb
