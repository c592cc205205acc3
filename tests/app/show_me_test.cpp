/*
 * Starts level 1 headless with a script that pauses and clicks ShowMe, then checks the
 * demonstration both when it reaches the goal and when a pause breaks it off. StartLevelOne hands
 * the steps to a runner through a temporary file, and RunFrames advances it by hand so that the
 * state can be read midway. The flag in GameData, the hold buttons and the runner's report must
 * agree on whether a demonstration is running.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/command_line.h"
#include "app/runner.h"
#include "flow/game_data.h"
#include "platform/engine/engine.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "flow/canvas_controller.h"
#include "flow/fixed_button.h"
#include "progress/map.h"

namespace rb {
namespace {

constexpr const char* kPause = "Main/GamePlayUi/Pause";
constexpr const char* kShowMe = "Main/PopupPause/Panel/ShowMe";

// The stream is a temporary that closes at the end of its statement, so the steps are on disk
// before Start. A failed start gives null, which callers must assert before use.
std::unique_ptr<Runner> StartLevelOne(const std::string& name, const std::string& steps) {
  auto script = std::filesystem::temp_directory_path() / name;
  std::ofstream(script) << steps;
  CommandLine cl;
  cl.headless = true;
  cl.level = 1;
  cl.scriptFile = script.string();
  auto runner = std::make_unique<Runner>(cl);
  if (!runner->Start()) return nullptr;
  return runner;
}

// Whether the player's hold buttons can be seen (and so touched).
bool HoldButtonsShown() {
  CanvasController* controls = CanvasController::Singleton();
  if (!controls || !controls->BtnRight()) return false;
  // A screen can be hidden by a disabled canvas on any ancestor while the button itself stays
  // active, so the walk climbs to the root and one disabled canvas is enough.
  for (Transform* t = &controls->BtnRight()->transform(); t; t = t->parent())
    if (auto* canvas = t->gameObject().GetComponent<Canvas>(); canvas && !canvas->enabled()) return false;
  return true;
}

void RunFrames(Runner& runner, int frames) {
  for (int i = 0; i < frames; ++i) runner.HeadlessFrame();
}

// The shipped solution of level 1 is about 31 s; the demonstration plays it to the
// goal, pays nothing, counts no win and hands the level back from its start.
TEST(ShowMe, PlaysTheSolutionToTheGoalAndPaysNothing) {
  auto runner = StartLevelOne("rb_show_me.json", std::string(R"([{"wait": 1}, {"click": ")") + kPause +
                                                     R"("}, {"frames": 10}, {"click": ")" + kShowMe + R"("}])");
  ASSERT_TRUE(runner);
  // The wait takes about 60 frames and the pause 10 more, so by frame 90 the second click has been
  // made and the demonstration is under way.
  RunFrames(*runner, 90);
  GameData& data = GameData::Instance();
  EXPECT_TRUE(data.Demonstration);
  EXPECT_FALSE(HoldButtonsShown());
  GameObject* label = runner->engine().scene().Find("Main/GamePlayUi/Demonstration");
  ASSERT_TRUE(label);
  EXPECT_TRUE(label->activeInHierarchy());
  const int coins = data.Coin().Value();
  // 2100 frames of 1/60 s are 35 s, which covers the solution of about 31 s and leaves time for
  // the restart.
  RunFrames(*runner, 2100);
  auto report = runner->Report();
  EXPECT_EQ(report["demonstrations"], (nlohmann::json{{"started", 1}, {"reachedGoal", 1}}));
  EXPECT_FALSE(report["won"].get<bool>());
  EXPECT_EQ(data.Coin().Value(), coins);
  ASSERT_TRUE(data.CurrentMap());
  EXPECT_EQ(data.CurrentMap()->star().Value(), -1) << "no stars kept";
  EXPECT_EQ(data.CurrentMap()->BestSeconds(), -1) << "no best run written";
  EXPECT_FALSE(data.Demonstration);
  EXPECT_FALSE(label->activeInHierarchy());
  EXPECT_TRUE(HoldButtonsShown());
  EXPECT_EQ(report["screen"], "game_play");
  EXPECT_EQ(report["coins"], 0) << "the level restarted for the player";
  EXPECT_FALSE(report.contains("errors")) << report["errors"].dump();
}

// Pausing while watching leaves the demonstration: the level starts again and the
// controls are the player's, with no pause screen in the way.
TEST(ShowMe, PauseLeavesTheDemonstrationAndRestartsTheLevel) {
  auto runner = StartLevelOne("rb_show_me_pause.json",
                              std::string(R"([{"wait": 1}, {"click": ")") + kPause + R"("}, {"frames": 10}, {"click": ")" +
                                  kShowMe + R"("}, {"frames": 200}, {"click": ")" + kPause + R"("}, {"frames": 5}])");
  ASSERT_TRUE(runner);
  // The script's second pause comes at about frame 270 (60 + 10 + 200). Frame 250 is still before
  // it, and the 30 frames that follow end after it.
  RunFrames(*runner, 250);
  EXPECT_TRUE(GameData::Instance().Demonstration);
  RunFrames(*runner, 30);
  EXPECT_FALSE(GameData::Instance().Demonstration);
  auto report = runner->Report();
  EXPECT_EQ(report["screen"], "game_play");
  EXPECT_EQ(report["demonstrations"], (nlohmann::json{{"started", 1}, {"reachedGoal", 0}}));
  EXPECT_TRUE(HoldButtonsShown());
  EXPECT_FALSE(report.contains("errors")) << report["errors"].dump();
}

}  // namespace
}  // namespace rb
