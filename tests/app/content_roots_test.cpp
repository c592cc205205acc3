/*
 * Checks where content is looked up: a given folder goes first, otherwise the share folder next to
 * bin is used if present, else the source tree paths set at build time.
 */
#include "app/content_roots.h"

#include <gtest/gtest.h>

#include "platform/base/scratch_directory.h"

namespace rb {
namespace {

using testing::ScratchDirectory;

TEST(ContentRoots, InstalledGameReadsTheShareFolderBesideItsProgram) {
  ScratchDirectory prefix;
  auto share = prefix.Path() / "share" / "rollbound";
  // The generated folder and the program file are not created; their paths are enough.
  std::filesystem::create_directories(share / "content");
  std::filesystem::create_directories(prefix.Path() / "bin");
  auto program = prefix.Path() / "bin" / "rollbound";

  auto roots = ContentRoots("", program);
  ASSERT_EQ(roots.size(), 2u);
  EXPECT_EQ(roots[0], share / "content");
  EXPECT_EQ(roots[1], share / "generated");
  EXPECT_EQ(ContentRoots("/elsewhere", program)[0], "/elsewhere") << "--content still wins";
}

TEST(ContentRoots, BuildFolderRunUsesTheSourceTree) {
  ScratchDirectory build;
  auto roots = ContentRoots("", build.Path() / "rollbound");
  ASSERT_EQ(roots.size(), 2u);
  EXPECT_EQ(roots[0], std::filesystem::path(RB_CONTENT_DIR));
  EXPECT_EQ(roots[1], std::filesystem::path(RB_GENERATED_DIR));
}

}  // namespace
}  // namespace rb
