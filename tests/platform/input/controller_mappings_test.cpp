/*
 * Loads pad mappings from a temporary file, expecting 0 while the file is missing and 1 once it
 * holds a comment and one mapping.
 */
#include "platform/input/controller_mappings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace rb {
namespace {

TEST(ControllerMappings, AFileInTheDataDirectoryAddsItsPadsAndNoFileIsFine) {
  auto dir = std::filesystem::temp_directory_path() / "rb_controller_mappings_test";
  std::filesystem::create_directories(dir);
  auto file = dir / "gamecontrollerdb.txt";
  EXPECT_EQ(LoadControllerMappings(file), 0);
  // The unnamed stream closes at the end of this statement, so the text is on disk before the
  // load.
  std::ofstream(file) << "# a pad of our own\n"
                         "03000000de0a0000de0a000000000000,Rollbound Test Pad,a:b0,b:b1,x:b2,y:b3,start:b7,"
                         "platform:Linux,\n";
  EXPECT_EQ(LoadControllerMappings(file), 1);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace rb
