/*
 * Checks saving and reading of levels through LevelFolder, and the rules for level ids. Each test
 * gets its own data directory and a headless game, whose resources Read needs. Besides the
 * returned result, the tests look at the disk, since a refused level must leave no file behind.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/scene/resources.h"
#include "support/headless_game.h"
#include "tiny_level.h"
#include "userlevels/level_folder.h"
#include "userlevels/level_id.h"

namespace rb {
namespace {

namespace fs = std::filesystem;

class LevelFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name keeps tests apart, but the seed can repeat from run to run, so old contents
    // are removed. The directory is not created here; a successful Write has to make it.
    _dataDir = fs::temp_directory_path() / ("rb_levels_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                            "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(_dataDir);
  }
  void TearDown() override { fs::remove_all(_dataDir); }
  Resources& resources() { return _game.engine().resources(); }

  HeadlessGame _game;
  fs::path _dataDir;
};

TEST_F(LevelFolderTest, ALevelSavedIsReadBackAsItWas) {
  LevelFolder folder(_dataDir);
  LevelFile level = TinyLevel("first");
  // The proof has a non-empty run, so the comparison below covers nested JSON and not just plain
  // fields.
  level.proof = LevelProof{nlohmann::json::parse(R"({"version": 1, "changes": [[3, "right", true]]})"), 2, 4.5};
  std::string error;
  ASSERT_TRUE(folder.Write(level, error)) << error;
  EXPECT_TRUE(fs::exists(_dataDir / "levels" / "first.json"));
  LevelFile back;
  ASSERT_TRUE(folder.Read("first", resources(), back, error)) << error;
  EXPECT_EQ(back.id, "first");
  EXPECT_EQ(back.name, level.name);
  EXPECT_EQ(back.map, level.map);
  ASSERT_TRUE(back.proof.has_value());
  EXPECT_EQ(back.proof->stars, 2);
  EXPECT_EQ(back.proof->run, level.proof->run);
  // Nothing is left beside it: the temporary file was renamed over the level.
  EXPECT_EQ(std::distance(fs::directory_iterator(_dataDir / "levels"), fs::directory_iterator()), 1);
}

// What would be refused on reading is not written: a run too long to replay, a bad name.
TEST_F(LevelFolderTest, ALevelThatWouldNotReadBackIsNotSaved) {
  LevelFolder folder(_dataDir);
  LevelFile longRun = TinyLevel("long");
  // One second past the longest run allowed, with an empty list of changes, so the length alone is
  // at fault.
  longRun.proof = LevelProof{nlohmann::json::parse(R"({"version": 1, "changes": []})"), 1,
                             LevelFileLimits::kMaxRunSeconds + 1};
  LevelFile unnamed = TinyLevel("unnamed");
  unnamed.name.clear();
  for (const LevelFile& level : {longRun, unnamed}) {
    std::string error;
    EXPECT_FALSE(folder.Write(level, error)) << level.id;
    EXPECT_NE(error.find(level.id + ".json"), std::string::npos) << error;
  }
  EXPECT_FALSE(fs::exists(_dataDir / "levels" / "long.json"));
}

TEST_F(LevelFolderTest, IdsNeverNameAPathOutsideTheFolder) {
  // The rule is stricter than keeping out path separators: capitals, spaces, dots and a leading
  // dash are refused too.
  for (const char* id : {"", "..", "../x", "/etc/passwd", "a/b", "a\\b", ".hidden", "-x", "Caps", "a b", "x.json"}) {
    EXPECT_FALSE(IsSafeLevelId(id)) << id;
    LevelFile level = TinyLevel(id);
    std::string error;
    EXPECT_FALSE(LevelFolder(_dataDir).Write(level, error)) << id;
    EXPECT_FALSE(error.empty());
  }
  // SetUp left the directory absent, so this shows that a bad id is turned down before Write
  // creates any folder.
  EXPECT_FALSE(fs::exists(_dataDir / "levels"));
  // Names become lower case with dashes between words, and stray punctuation at the ends is
  // dropped. A name with nothing usable becomes "level", and a 200 letter name must still give an
  // id that passes the check.
  EXPECT_EQ(LevelIdFromName("My First Level!"), "my-first-level");
  EXPECT_EQ(LevelIdFromName("../../etc"), "etc");
  EXPECT_EQ(LevelIdFromName("???"), "level");
  EXPECT_TRUE(IsSafeLevelId(LevelIdFromName(std::string(200, 'a'))));
}

}  // namespace
}  // namespace rb
