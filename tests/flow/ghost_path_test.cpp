#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "flow/ghost_path.h"

namespace rb {
namespace {

TEST(GhostPath, PoseBetweenSamplesAndNoneOutsideTheRun) {
  GhostPath path;
  path.Add({0, 0, 0, 170});
  path.Add({0.5, 2, 4, -170});
  auto mid = path.At(0.25);
  ASSERT_TRUE(mid);
  EXPECT_FLOAT_EQ(mid->x, 1);
  EXPECT_FLOAT_EQ(mid->y, 2);
  EXPECT_NEAR(std::abs(mid->degrees), 180, 1e-3) << "the short way round";
  EXPECT_FALSE(path.At(-0.1));
  EXPECT_FALSE(path.At(0.6)) << "the run was over";
}

// A file that is not a path is refused with its name and the sample at fault; the
// round trip keeps every sample.
TEST(GhostPath, ReadsWhatItWritesAndNamesWhatIsWrong) {
  GhostPath path;
  for (int i = 0; i < 5; ++i) path.Add({i / 60.0, i * 0.1f, 1, 0});
  GhostPath back;
  std::string error;
  ASSERT_TRUE(back.FromJson(path.ToJson(), "ghost.json", error)) << error;
  EXPECT_EQ(back.size(), 5u);
  struct Case {
    const char* json;
    const char* says;
  } cases[] = {
      {R"([1, 2])", "ghost.json: expected {\"version\": 1"},
      {R"({"version": 2, "samples": []})", "ghost.json: expected {\"version\": 1"},
      {R"({"version": 1, "samples": [[0, 1, 2, 3], [1, 2]]})", "ghost.json: samples[1]"},
      {R"({"version": 1, "samples": [[1, 1, 2, 3], [0, 1, 2, 3]]})", "ghost.json: samples[1]"},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(back.FromJson(nlohmann::json::parse(c.json), "ghost.json", error)) << c.json;
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
    EXPECT_TRUE(back.empty());
  }
}

// A broken file shows no ghost and is left as it was; the next best run replaces it.
TEST(GhostStore, BrokenFileGivesNoGhostUntilTheNextBestRun) {
  auto dir = std::filesystem::temp_directory_path() / "rb_ghost_store";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir / "ghosts");
  std::ofstream(dir / "ghosts" / "map_2.json") << "{not json";
  GhostStore store(dir);
  EXPECT_TRUE(store.Load("MyMaps/map_2").empty());
  EXPECT_TRUE(std::filesystem::exists(dir / "ghosts" / "map_2.json"));
  GhostPath path;
  path.Add({0, 1, 2, 0});
  std::string error;
  ASSERT_TRUE(store.Save("MyMaps/map_2", path, error)) << error;
  EXPECT_EQ(store.Load("MyMaps/map_2").size(), 1u);
  EXPECT_TRUE(store.Load("MyMaps/map_3").empty());
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace rb
