/*
 * Plays a short recorded input through a headless run of level 1, then reads back what the
 * runner's own recorder gathered. The input travels from a temporary JSON file through the command
 * line into the runner, and the recorder is reached as a scene service.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <variant>

#include "app/command_line.h"
#include "app/run_recorder.h"
#include "app/runner.h"
#include "platform/engine/engine.h"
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
  // Written after Start and before Run, so finding it in saveAtStart proves the save was captured
  // no earlier than this point.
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
  // An entry holds until the next one: frames 0 to 4 take 0.04 s and frame 5 onwards 0.01 s, so
  // frame 49, the last of the 50, reads 0.01.
  EXPECT_EQ(recorder->input().FrameTimeAt(0), 0.04);
  EXPECT_EQ(recorder->input().FrameTimeAt(49), 0.01);
  auto probe = recorder->saveAtStart().find("probe");
  ASSERT_NE(probe, recorder->saveAtStart().end());
  EXPECT_EQ(std::get<int>(probe->second), 3);
  std::filesystem::remove(input);
}

}  // namespace
}  // namespace rb
