#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/runner.h"
#include "platform/engine/engine.h"
#include "platform/input/input_system.h"

namespace rb {
namespace {

std::filesystem::path TempFile(const std::string& name, const std::string& text) {
  auto file = std::filesystem::temp_directory_path() / name;
  std::ofstream(file) << text;
  return file;
}

std::unique_ptr<Runner> StartScript(const std::filesystem::path& script, const std::string& scene = "") {
  CommandLine cl;
  cl.headless = true;
  cl.scene = scene;
  cl.scriptFile = script.string();
  auto runner = std::make_unique<Runner>(cl);
  if (!runner->Start()) return nullptr;
  return runner;
}

std::string Errors(const Runner& runner) { return runner.Report().value("errors", nlohmann::json::array()).dump(); }

// A replay step counts its frames from the frame it starts on and ends after its last
// change. It starts where a frame and a fixed step begin together, as at a level start:
// after 3 frames of 1/60 s half a 0.02 s step is pending, so it waits for frame 6.
TEST(RunnerScript, ReplayStepFeedsItsChangesInStepWithTheFixedSteps) {
  auto replay = TempFile("rb_script_replay.json", R"({"version": 1, "changes": [[2, "right", true], [5, "right", false]]})");
  auto script = TempFile("rb_script_replay_steps.json",
                         R"([{"frames": 3}, {"replay": ")" + replay.generic_string() + R"("}, {"hold": "jump"}])");
  auto runner = StartScript(script);
  ASSERT_TRUE(runner);
  std::vector<bool> right, jump;
  for (int frame = 0; frame < 13; ++frame) {
    runner->HeadlessFrame();
    right.push_back(runner->engine().input().ControlHeld("right"));
    jump.push_back(runner->engine().input().ControlHeld("jump"));
  }
  std::vector<bool> expectRight(13, false), expectJump(13, false);
  for (int f = 8; f < 11; ++f) expectRight[f] = true;
  for (int f = 11; f < 13; ++f) expectJump[f] = true;
  EXPECT_EQ(right, expectRight);
  EXPECT_EQ(jump, expectJump) << "the next step runs in the frame of the replay's last change";
  EXPECT_EQ(Errors(*runner), "[]");

  auto missing = TempFile("rb_script_replay_missing.json", R"([{"replay": "no/such/replay.json"}, {"frames": 1}])");
  runner = StartScript(missing);
  ASSERT_TRUE(runner);
  runner->HeadlessFrame();
  EXPECT_NE(Errors(*runner).find("no/such/replay.json"), std::string::npos) << Errors(*runner);
  std::filesystem::remove(replay);
  std::filesystem::remove(script);
  std::filesystem::remove(missing);
}

std::string LevelOneTwiceThroughTheMenu(const std::filesystem::path& second) {
  const auto solution = std::filesystem::path(RB_CONTENT_DIR) / "Solutions" / "map_1.json";
  return R"([
      {"waitFor": "Main/MenuWorldPopup/Panel/GroupPlay/PlayBtn"}, {"frames": 1},
      {"click": "Main/MenuWorldPopup/Panel/GroupPlay/PlayBtn"},
      {"replay": ")" + solution.generic_string() + R"(", "from": "levelStart"},
      {"waitFor": "Main/PopupWin/Panel/Replay", "timeout": 20},
      {"click": "Main/PopupWin/Panel/Replay"},
      {"replay": ")" + second.generic_string() + R"(", "from": "levelStart"},
      {"waitFor": "Main/PopupWin/Panel/Next", "timeout": 20}])";
}

// From the menu, and again after the level was played, a replay step played from its
// level's start meets the level exactly as a direct start does: every state hash of the
// shipped solution matches on the way.
TEST(RunnerScript, ReplayFromLevelStartMatchesADirectStartThroughTheMenuAndAfterALevel) {
  const auto solution = std::filesystem::path(RB_CONTENT_DIR) / "Solutions" / "map_1.json";
  auto script = TempFile("rb_script_level_start.json", LevelOneTwiceThroughTheMenu(solution));
  auto runner = StartScript(script);
  ASSERT_TRUE(runner);
  EXPECT_EQ(runner->Run(), 0) << Errors(*runner);
  const auto report = runner->Report();
  EXPECT_TRUE(report["won"].get<bool>());
  EXPECT_FALSE(report.contains("errors")) << report["errors"].dump();
  std::filesystem::remove(script);
}

// A replay step that leaves its recording is an error that says where.
TEST(RunnerScript, ReplayFromLevelStartThatLeavesItsHashesIsAnError) {
  const auto solution = std::filesystem::path(RB_CONTENT_DIR) / "Solutions" / "map_1.json";
  std::ifstream in(solution);
  nlohmann::json altered = nlohmann::json::parse(in);
  // The first jump a frame late: the recorded hashes stay those of the real run.
  for (auto& change : altered["changes"])
    if (change[1] == "jump") {
      change[0] = change[0].get<long>() + 1;
      break;
    }
  auto late = TempFile("rb_script_late_jump.json", altered.dump());
  auto script = TempFile("rb_script_late_jump_steps.json", LevelOneTwiceThroughTheMenu(late));
  auto runner = StartScript(script);
  ASSERT_TRUE(runner);
  runner->Run();
  const std::string errors = Errors(*runner);
  EXPECT_NE(errors.find("rb_script_late_jump.json no longer matches at frame"), std::string::npos) << errors;
  EXPECT_NE(errors.find("body:Ball differs first"), std::string::npos) << errors;
  std::filesystem::remove(script);
  std::filesystem::remove(late);
}

// A screen hides by switching its canvas off; its buttons stay active but are not
// there for the player, so a script can neither wait for nor click them; an optional
// click of one is skipped quietly.
TEST(RunnerScript, HiddenScreenButtonsAreNotShown) {
  auto script = TempFile("rb_script_hidden.json", R"([{"frames": 2},
      {"waitFor": "Main/PopupContinue/Panel/VideoBig", "timeout": 0.5},
      {"click": "Main/PopupContinue/Panel/VideoBig"},
      {"click": "Main/PopupContinue/Panel/VideoBig", "ifShown": true},
      {"waitFor": "Main/MenuWorldPopup/Panel/GroupPlay/PlayBtn", "timeout": 0.5}])");
  auto runner = StartScript(script);
  ASSERT_TRUE(runner);
  for (int frame = 0; frame < 60; ++frame) runner->HeadlessFrame();
  auto errors = runner->Report()["errors"];
  ASSERT_EQ(errors.size(), 2u) << errors.dump();
  EXPECT_NE(errors[0].get<std::string>().find("gave up waiting for \"Main/PopupContinue/Panel/VideoBig\""),
            std::string::npos);
  EXPECT_NE(errors[1].get<std::string>().find("not shown"), std::string::npos);
  std::filesystem::remove(script);
}

// A drag presses where it starts, moves along its points over its seconds and lets go
// on the frame after the last move, so a stroke's last stretch is seen before the release.
TEST(RunnerScript, DragStepPressesMovesAndReleasesThePointer) {
  auto script = TempFile("rb_script_drag.json", R"([{"drag": [[600, 200], [640, 200], [640, 240]], "seconds": 0.0667,
      "screen": true}, {"hold": "jump"}])");
  auto runner = StartScript(script, "Galleries/Devices");
  ASSERT_TRUE(runner);
  struct Seen {
    bool pressed, held, released;
    Vec2 at;
  };
  std::vector<Seen> seen;
  InputSystem& input = runner->engine().input();
  for (int frame = 0; frame < 7; ++frame) {
    runner->HeadlessFrame();
    seen.push_back({input.PointerPressedThisFrame(), input.PointerDown(), input.PointerReleasedThisFrame(),
                    input.PointerPosition()});
  }
  ASSERT_TRUE(seen[0].pressed && seen[0].held);
  EXPECT_FLOAT_EQ(seen[0].at.x, 600);
  EXPECT_FLOAT_EQ(seen[2].at.x, 640) << "half way, at the corner";
  EXPECT_FLOAT_EQ(seen[2].at.y, 200);
  EXPECT_FLOAT_EQ(seen[4].at.y, 240);
  EXPECT_TRUE(seen[4].held && !seen[4].released) << "the last move is not the release";
  EXPECT_TRUE(seen[5].released && !seen[5].held);
  EXPECT_TRUE(input.ControlHeld("jump"));
  EXPECT_EQ(Errors(*runner), "[]");
  std::filesystem::remove(script);
}

}  // namespace
}  // namespace rb
