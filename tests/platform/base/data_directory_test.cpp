/*
 * Checks how the environment decides the data folder, and that EnsureDirectory creates missing
 * parents, accepts an existing folder and names a plain file that blocks the path.
 */
#include "platform/base/data_directory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "platform/base/scoped_env.h"
#include "platform/base/scratch_directory.h"

namespace rb {
namespace {

TEST(DefaultDataDirectory, FollowsXdgDataHomeOrFallsBackToHome) {
  // HOME is pinned so the fallback does not depend on the machine running the test.
  ScopedEnv home("HOME", "/home/player");
  {
    ScopedEnv xdg("XDG_DATA_HOME", "/data/xdg");
    EXPECT_EQ(DefaultDataDirectory(), std::filesystem::path("/data/xdg/rollbound"));
  }
  // Unset, empty and relative values must all be passed over. The cast gives the list one element
  // type, since nullptr alone has another.
  for (const char* ignored : {static_cast<const char*>(nullptr), "", "relative/dir"}) {
    ScopedEnv xdg("XDG_DATA_HOME", ignored);
    EXPECT_EQ(DefaultDataDirectory(), std::filesystem::path("/home/player/.local/share/rollbound"))
        << (ignored ? ignored : "(unset)");
  }
}

TEST(EnsureDirectory, CreatesNestedFoldersAndReportsAFileInTheWay) {
  testing::ScratchDirectory dir;
  std::string error;
  EXPECT_TRUE(EnsureDirectory(dir / "a/b/rollbound", &error)) << error;
  EXPECT_TRUE(std::filesystem::is_directory(dir / "a/b/rollbound"));
  EXPECT_TRUE(EnsureDirectory(dir / "a/b/rollbound", &error)) << "existing folder is fine";

  dir.WriteFile("blocker", "x");
  EXPECT_FALSE(EnsureDirectory(dir / "blocker", &error));
  EXPECT_NE(error.find("blocker"), std::string::npos) << error;
  // Here the file stands where a parent folder is needed.
  EXPECT_FALSE(EnsureDirectory(dir / "blocker" / "inside", &error));
}

}  // namespace
}  // namespace rb
