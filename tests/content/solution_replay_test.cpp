#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>

#include "app/level_launcher.h"
#include "app/replay.h"
#include "content/shipped_levels.h"
#include "core/message_broker.h"
#include "flow/game_data.h"
#include "flow/game_play_manager.h"
#include "flow/level_messages.h"
#include "platform/input/input_system.h"
#include "platform/scene/scene.h"
#include "screens/popup_win.h"
#include "support/headless_game.h"

namespace rb {
namespace {

// The win screen opens 3 s after the goal; leave time for it past the last input.
constexpr long kSettleFrames = 5 * 60;

GameObject* Ball(Scene& scene) {
  auto* manager = scene.FindFirst<GamePlayManager>();
  return manager ? manager->ball() : nullptr;
}

class LevelSolution : public ::testing::TestWithParam<int> {};

// Each level's recorded input, fed to the real game headless, wins it with all three stars.
TEST_P(LevelSolution, WinsWithThreeStars) {
  const int level = GetParam();
  const auto file = SolutionsDir() / ("map_" + std::to_string(level) + ".json");
  ASSERT_TRUE(std::filesystem::exists(file)) << "level " << level << " has no solution at " << file;
  Replay replay;
  std::string error;
  ASSERT_TRUE(replay.Load(file.string(), error)) << error;

  HeadlessGame game;
  ASSERT_TRUE(game.LoadScene("Scenes/Main"));
  Subscription start = StartLevelDirectly(game.scene(), level);
  ASSERT_TRUE(start.IsActive()) << "no world holds level " << level;

  // Where the ball was every half second: what to read when a solution stops winning.
  std::ostringstream trace;
  const char* traceEnv = std::getenv("RB_SOLUTION_TRACE");
  const long traceEvery = traceEnv && std::atol(traceEnv) > 0 ? std::atol(traceEnv) : 30;
  long wonAt = -1;
  const long last = replay.LastFrame() + kSettleFrames;
  for (long frame = 0; frame <= last && wonAt < 0; ++frame) {
    InputSystem& input = game.engine().input();
    input.BeginFrame();
    for (const auto& change : replay.ChangesAt(frame)) input.SetControlOverride(change.control, change.held);
    game.engine().Frame(Time::kHeadlessFrame);
    if (frame % traceEvery == 0)
      if (GameObject* ball = Ball(game.scene())) {
        Vec3 p = ball->transform().position();
        trace << " " << frame / 60.0 << "s(" << p.x << "," << p.y << ")";
      }
    if (game.CountMessages(MessageBroker::TypeName<PopupWin::Message>()) > 0) wonAt = frame;
  }
  GameData& data = GameData::Instance();
  if (traceEnv)
    std::cout << "map_" << level << " won at " << wonAt / 60.0 << " s, stars " << data.StarOnMap().Value() + 1
              << ", coins " << data.CoinInMap().Value() << ", revives " << game.CountMessages(MessageBroker::TypeName<ReviveMessage>())
              << "\n  path" << trace.str() << "\n";
  EXPECT_GE(wonAt, 0) << "map_" << level << " was not won; path" << trace.str();
  EXPECT_EQ(data.StarOnMap().Value() + 1, 3) << "map_" << level << " path" << trace.str();
}

INSTANTIATE_TEST_SUITE_P(Shipped, LevelSolution, ::testing::ValuesIn(ShippedLevels()),
                         [](const ::testing::TestParamInfo<int>& info) { return "map_" + std::to_string(info.param); });

}  // namespace
}  // namespace rb
