#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <variant>

#include "app/command_line.h"
#include "app/run_recorder.h"
#include "app/runner.h"
#include "platform/engine/engine.h"
#include "platform/input/input_system.h"
#include "platform/scene/scene.h"
#include "platform/store/key_value_store.h"

namespace rb {
namespace {

// The recorder keeps what a direct start's recording has: the controls by frame from the
// level's start, the frame times, the seed, and the save as the level found it.
TEST(RunRecorder, KeepsTheLevelRunFromItsStartWithFrameTimesAndTheSave) {
  const auto input = std::filesystem::temp_directory_path() / "rb_run_recorder_input.json";
  std::ofstream(input) << R"({"version": 1, "changes": [[0, "right", true], [30, "jump", true], [36, "jump", false]],
                              "frameTimes": [[0, 0.04], [5, 0.01]]})";
  CommandLine cl;
  cl.headless = true;
  cl.level = 1;
  cl.seed = 7;
  cl.replayFile = input.string();
  cl.frames = 50;
  Runner runner(cl);
  ASSERT_TRUE(runner.Start());
  runner.engine().store().SetInt("probe", 3);
  runner.Run();

  const RunRecorder* recorder = runner.engine().scene().Service<RunRecorder>();
  ASSERT_EQ(recorder, &runner.runRecorder());
  ASSERT_TRUE(recorder->running());
  EXPECT_EQ(recorder->level(), 1);
  EXPECT_EQ(recorder->seed(), 7u);
  EXPECT_EQ(recorder->frames(), 50);
  EXPECT_EQ(recorder->input().level(), "MyMaps/map_1");
  EXPECT_FALSE(recorder->input().contentHash().empty());
  const auto& changes = recorder->input().changes();
  ASSERT_EQ(changes.size(), 3u);
  EXPECT_EQ(changes[0].frame, 0);
  EXPECT_EQ(changes[0].control, "right");
  EXPECT_EQ(changes[1].frame, 30);
  EXPECT_EQ(changes[2].frame, 36);
  EXPECT_FALSE(changes[2].held);
  EXPECT_EQ(recorder->input().FrameTimeAt(0), 0.04);
  EXPECT_EQ(recorder->input().FrameTimeAt(49), 0.01);
  auto probe = recorder->saveAtStart().find("probe");
  ASSERT_NE(probe, recorder->saveAtStart().end());
  EXPECT_EQ(std::get<int>(probe->second), 3);
  std::filesystem::remove(input);
}

// A press and release between two frames (a quick tap in a window) is kept as both, in
// order, on the frame they came before; the bug report key is never part of the run.
TEST(RunRecorder, KeepsATapWithinOneFrameAndLeavesTheBugReportKeyOut) {
  InputSystem input;
  RunRecorder recorder(1);
  recorder.BeginFrame(0, 1.0 / 60, input);
  recorder.LevelStarted(0, 1, "MyMaps/map_1", "0123456789abcdef");
  recorder.EndFrame();
  recorder.ControlChanged("jump", true);
  recorder.ControlChanged("bugReport", true);
  recorder.ControlChanged("jump", false);
  recorder.BeginFrame(1, 1.0 / 60, input);
  recorder.ControlChanged("right", true);  // during frame 1: still frame 1's
  recorder.EndFrame();

  const auto& changes = recorder.input().changes();
  ASSERT_EQ(changes.size(), 3u);
  EXPECT_EQ(changes[0].frame, 1);
  EXPECT_EQ(changes[0].control, "jump");
  EXPECT_TRUE(changes[0].held);
  EXPECT_EQ(changes[1].frame, 1);
  EXPECT_FALSE(changes[1].held);
  EXPECT_EQ(changes[2].frame, 1);
  EXPECT_EQ(changes[2].control, "right");
  EXPECT_EQ(recorder.frames(), 2);
}

}  // namespace
}  // namespace rb
