#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "ball/anim_ball_player.h"
#include "ball/player.h"
#include "ball/register_ball_components.h"
#include "core/message_broker.h"
#include "flow/game_data.h"
#include "flow/register_flow_components.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/base/log_capture.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/scene/resources.h"
#include "platform/scene/scene.h"
#include "progress/ball_data.h"
#include "progress/ball_data_manager.h"
#include "support/fresh_install_game.h"

namespace rb {

// The real "Ball" template on the flat ground of tests/fixtures/ball, with the
// controls bound, on a fresh install.
class BallGame : public FreshInstallGame {
 public:
  BallGame() : FreshInstallGame(Options()) {
    game.LoadScene("Scenes/ball_test");
  }
  static HeadlessGame::Options Options() {
    RegisterFlowComponents();
    RegisterBallComponents();
    HeadlessGame::Options options;
    options.contentRoots = {HeadlessGame::FixturesDir() / "ball", RB_CONTENT_DIR};
    return options;
  }

  // A ball resting on the ground at x, started and settled.
  Player& SpawnBall(float x = 0, const std::string& path = "Ball") {
    GameObject* ball = game.Instantiate(path, {x, 0.5f, 0});
    game.Step(10);
    return *ball->GetComponent<Player>();
  }

  std::string Face(Player& p) { return p.animBall()->Anim()->CurrentAnimationName(); }

  // Collects every message of type T published while it lives.
  template <typename T>
  struct Spy {
    Spy() {
      _sub = MessageBroker::Default().Receive<T>([this](const T& m) { seen.push_back(m); });
    }
    std::vector<T> seen;
    Subscription _sub;
  };

  testing::LogCapture log;
};

}  // namespace rb
