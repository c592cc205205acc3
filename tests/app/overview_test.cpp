#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/app_main.h"
#include "app/overview.h"

namespace rb {
namespace {

// A level is cut into as many rows as keep the stacked picture near the view's shape.
TEST(Overview, WrapsOnlyLongLevelsIntoRows) {
  struct Case {
    Vec2 size;
    int rows;
  };
  for (const Case& c : {Case{{30, 18}, 1}, Case{{202, 18}, 3}, Case{{190, 19}, 2}, Case{{1000, 1}, 8},
                        Case{{0, 10}, 1}, Case{{10, 0}, 1}})
    EXPECT_EQ(OverviewRows(c.size, 16.0f / 9.0f), c.rows) << c.size.x << " x " << c.size.y;
}

// Width and height from a PNG's header.
bool PngSize(const std::filesystem::path& file, std::uint32_t& w, std::uint32_t& h) {
  std::ifstream in(file, std::ios::binary);
  std::vector<unsigned char> b(24);
  if (!in.read(reinterpret_cast<char*>(b.data()), 24)) return false;
  w = (b[16] << 24) | (b[17] << 16) | (b[18] << 8) | b[19];
  h = (b[20] << 24) | (b[21] << 16) | (b[22] << 8) | b[23];
  return true;
}

// The picture holds the level's own bounds in rows, not the whole view with a strip in it.
TEST(Overview, ThePictureIsFramedToTheLevel) {
  auto file = std::filesystem::temp_directory_path() / "rb_overview_gallery.png";
  std::filesystem::remove(file);
  std::vector<std::string> args = {"rollbound", "--headless", "--map",       "Galleries/Elements", "--frames",
                                   "3",         "--overview", "--screenshot", file.string()};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  testing::internal::CaptureStdout();
  int code = AppMain(static_cast<int>(argv.size()), argv.data());
  testing::internal::GetCapturedStdout();
  ASSERT_EQ(code, 0);
  std::uint32_t w = 0, h = 0;
  ASSERT_TRUE(PngSize(file, w, h));
  // The gallery is ten times as long as high: two rows, about 2.5 times as wide as high.
  EXPECT_GT(h * 3, w);
  EXPECT_LT(h * 2, w);
  std::filesystem::remove(file);
}

}  // namespace
}  // namespace rb
