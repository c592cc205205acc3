/*
 * Checks starts that must fail. Each test puts one obstacle in the way, and StartError returns
 * what the runner wrote to stderr while refusing.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "app/command_line.h"
#include "app/runner.h"
#include "platform/base/scoped_env.h"
#include "platform/base/scratch_directory.h"

namespace rb {
namespace {

using testing::ScratchDirectory;

// What a player meets when the game cannot start: one plain line on stderr, and no start.
std::string StartError(CommandLine cl) {
  Runner runner(std::move(cl));
  ::testing::internal::CaptureStderr();
  // Only Start runs while stderr is captured, so exact comparisons see none of the output from
  // building the runner.
  bool started = runner.Start();
  std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_FALSE(started) << "the game started anyway";
  return err;
}

TEST(StartupErrors, MissingContentFolderIsNamed) {
  ScratchDirectory dir;
  CommandLine cl;
  cl.headless = true;
  cl.contentDir = (dir.Path() / "no-such-content").string();
  EXPECT_EQ(StartError(cl), "rollbound: the content folder " + cl.contentDir + " does not exist\n");
}

TEST(StartupErrors, DataDirectoryThatCannotBeMadeIsNamed) {
  ScratchDirectory dir;
  // A plain file stands where a parent directory is needed, so no directory can be made below it,
  // whatever rights the user has.
  std::ofstream(dir.Path() / "file") << "in the way";
  for (bool headless : {true, false}) {
    CommandLine cl;
    cl.headless = headless;
    cl.dataDir = (dir.Path() / "file" / "rollbound").string();
    std::string err = StartError(cl);
    EXPECT_NE(err.find("cannot create the data directory " + cl.dataDir), std::string::npos) << err;
  }
}

TEST(StartupErrors, NoDisplaySaysWhatToDo) {
  ScratchDirectory dir;
  // SDL_VIDEODRIVER can select a driver that needs no display, such as dummy, so it is overridden
  // along with the two display variables.
  ScopedEnv display("DISPLAY", nullptr), wayland("WAYLAND_DISPLAY", nullptr), driver("SDL_VIDEODRIVER", nullptr);
  CommandLine cl;
  cl.dataDir = dir.Path().string();
  cl.noSound = true;
  std::string err = StartError(cl);
  EXPECT_EQ(err, "rollbound: no display: set DISPLAY or use --headless\n");
}

}  // namespace
}  // namespace rb
