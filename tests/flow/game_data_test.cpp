/*
 * Checks how the shared GameData instance loads, caches and saves progress through a store bound
 * to GameStorage. Each test starts from a reset instance and an empty in-memory store that logs
 * integer writes, so both the values and the order of writes can be compared. Some values, such as
 * level and coins, are loaded on first use and kept; the highest level and chapter go to the store
 * on every read. The last tests bind resource folders to check how maps and items are looked up.
 */
#include "flow/game_data.h"

#include <gtest/gtest.h>

#include "flow/flow_game.h"
#include "platform/store/memory_store.h"
#include "progress/game_storage.h"
#include "progress/item.h"
#include "progress/map.h"

namespace rb {
namespace {

// Remembers the order of integer writes.
class RecordingStore : public MemoryStore {
 public:
  // Logged before the base class stores it, as "key=value", so a test can compare a whole sequence
  // of writes with one vector.
  void SetInt(const std::string& key, int value) override {
    writes.push_back(key + "=" + std::to_string(value));
    MemoryStore::SetInt(key, value);
  }
  std::vector<std::string> writes;
};

class GameDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameData::ResetForTests();
    // Bound after the reset, the same order the tests use when they reset halfway through.
    GameStorage::BindStore(&store);
  }
  // GoogleTest calls TearDown before it destroys the fixture's members, so the store still exists
  // during this reset.
  void TearDown() override { GameData::ResetForTests(); }
  GameData& data() { return GameData::Instance(); }
  RecordingStore store;
};

TEST_F(GameDataTest, FreshInstallReadsDefaultsAndWritesThemBack) {
  EXPECT_EQ(data().Lv().Value(), 1);
  EXPECT_EQ(data().Coin().Value(), 0);
  EXPECT_EQ(data().StarOnMap().Value(), -1);
  EXPECT_TRUE(data().Sound().Value());
  EXPECT_TRUE(data().Music().Value());
  // The fallback of -99 would come back if the key were absent, so getting 1 proves that reading
  // the default also stored it.
  EXPECT_EQ(store.GetInt("Level", -99), 1);
  EXPECT_EQ(store.GetInt("Star", -99), -1);
  EXPECT_EQ(store.GetInt("Sound", -99), 1);
  // The first Lv write does not raise the highest level: 1 is not above its default.
  EXPECT_FALSE(store.HasKey("hightest_lv_"));
  EXPECT_EQ(data().HighestLevelInChapter(), 1);
  EXPECT_EQ(data().CoinInMap().Value(), 0);
  EXPECT_FALSE(store.HasKey("CoinInMap"));
}

TEST_F(GameDataTest, StoredValuesAreReadOnFirstUse) {
  store.SetInt("Level", 9);
  store.SetInt("Coin", 120);
  store.SetInt("Star", 1);
  // Drops what the instance already holds, so the next read has to load the values just put in the
  // store.
  GameData::ResetForTests();
  GameStorage::BindStore(&store);
  EXPECT_EQ(data().Lv().Value(), 9);
  EXPECT_EQ(data().Coin().Value(), 120);
  EXPECT_EQ(data().StarOnMap().Value(), 1);
}

TEST_F(GameDataTest, DefaultCoinAppliesOnlyWithoutAStoredBalance) {
  // Must be set before the first Coin read, because that read settles the balance and writes it
  // back.
  data().defaultCoin = 300;
  EXPECT_EQ(data().Coin().Value(), 300);
  EXPECT_EQ(store.GetInt("Coin", -1), 300);
}

TEST_F(GameDataTest, FlagsReadOnOnlyWhenStoredAsOne) {
  struct Case {
    int stored;
    bool on;
  };
  // Only 1 means on. A stored 2 or -1 reads as off and is rewritten as 0.
  for (Case c : {Case{1, true}, Case{0, false}, Case{2, false}, Case{-1, false}}) {
    GameData::ResetForTests();
    GameStorage::BindStore(&store);
    store.SetInt("Sound", c.stored);
    store.SetInt("Music", c.stored);
    EXPECT_EQ(data().Sound().Value(), c.on) << c.stored;
    EXPECT_EQ(data().Music().Value(), c.on) << c.stored;
    // Read back as a clean flag.
    EXPECT_EQ(store.GetInt("Sound", -9), c.on ? 1 : 0) << c.stored;
  }
}

TEST_F(GameDataTest, SwitchesWriteOneAndZero) {
  data().Sound().SetValue(false);
  EXPECT_EQ(store.GetInt("Sound", -1), 0);
  data().Music().SetValue(false);
  data().Music().SetValue(true);
  EXPECT_EQ(store.GetInt("Music", -1), 1);
}

TEST_F(GameDataTest, RaisingTheLevelRaisesTheHighestLevelFirst) {
  store.SetInt("hightest_lv_", 4);
  // The first access loads the level and writes it back. Doing that before the log is cleared
  // leaves only the writes SetValue causes.
  data().Lv();
  store.writes.clear();
  data().Lv().SetValue(7);
  // 7 is above the stored 4, so the highest level is written first and the level second. Setting 3
  // afterwards lowers only the level.
  EXPECT_EQ(store.writes, (std::vector<std::string>{"hightest_lv_=7", "Level=7"}));
  data().Lv().SetValue(3);
  EXPECT_EQ(store.GetInt("hightest_lv_", 0), 7);
  EXPECT_EQ(store.GetInt("Level", 0), 3);
}

TEST_F(GameDataTest, SettingAnEqualValueWritesNothing) {
  data().Coin().SetValue(5);
  store.writes.clear();
  data().Coin().SetValue(5);
  EXPECT_TRUE(store.writes.empty());
}

TEST_F(GameDataTest, HighestLevelIsReadThroughAndWrittenUnconditionally) {
  data().SetHighestLevelInChapter(10);
  // Changed behind the instance's back: a cached value would still read 10 instead of 12.
  store.SetInt("hightest_lv_", 12);  // another writer
  EXPECT_EQ(data().HighestLevelInChapter(), 12);
  data().SetHighestLevelInChapter(2);
  EXPECT_EQ(data().HighestLevelInChapter(), 2);
}

TEST_F(GameDataTest, HighestChapterIdNeverGoesDown) {
  struct Case {
    int stored;  // 0: absent
    int set;
    int expected;
  };
  // With nothing stored the id counts as 1, so setting 0 leaves 1. With 3 stored, 2 is ignored and
  // 4 is taken.
  for (Case c : {Case{3, 2, 3}, Case{3, 3, 3}, Case{3, 4, 4}, Case{0, 1, 1}, Case{0, 0, 1}}) {
    // GameData is not reset between cases, so an id cached from the case before would spoil the
    // next one.
    store.DeleteAll();
    if (c.stored) store.SetInt("hightest_chapter_id_", c.stored);
    testing::LogCapture log;
    data().SetHighestChapterId(c.set);
    EXPECT_EQ(data().HighestChapterId(), c.expected) << c.stored << " <- " << c.set;
    // The requested id is logged once per call, even when it is too low to be kept.
    EXPECT_EQ(log.Count("hightest_chapter_id_ " + std::to_string(c.set)), 1);
  }
}

TEST_F(GameDataTest, EnoughCoinPaysOnlyWhenTheBalanceCovers) {
  struct Case {
    int balance;
    int price;
    bool paid;
    int left;
  };
  // A price equal to the balance is paid: 50 for 50 leaves 0. At 49 for 50 nothing is taken, and a
  // price of 0 succeeds on an empty balance.
  for (Case c : {Case{49, 50, false, 49}, Case{50, 50, true, 0}, Case{80, 50, true, 30}, Case{0, 0, true, 0}}) {
    data().Coin().SetValue(c.balance);
    EXPECT_EQ(data().EnoughCoin(c.price), c.paid) << c.balance << " for " << c.price;
    EXPECT_EQ(data().Coin().Value(), c.left);
    EXPECT_EQ(store.GetInt("Coin", -1), c.left);
  }
}

TEST_F(GameDataTest, CurrentMapFallsBackToTheFirstLevelOfTheFirstWorld) {
  Resources resources({HeadlessGame::FixturesDir() / "flow"});
  GameStorage::BindResources(&resources);
  Map* map = data().CurrentMap();
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->id, 1);
  EXPECT_EQ(data().CurrentMap(), map);
}

TEST_F(GameDataTest, CurrentMapWithoutTheFirstWorldIsReportedNotACrash) {
  // This root lies one folder too deep, so the chapter's relative path finds nothing under it.
  Resources empty({HeadlessGame::FixturesDir() / "flow" / "Scenes"});
  GameStorage::BindResources(&empty);
  testing::LogCapture log;
  EXPECT_EQ(data().CurrentMap(), nullptr);
  EXPECT_TRUE(log.Has("Data/Chapter/Chapter 1"));
}

TEST_F(GameDataTest, ItemsAreRetriedWhileMissingThenKept) {
  // No item can be found under this root. The failed lookup must not be remembered, or the working
  // resources bound below would never be tried.
  Resources none({HeadlessGame::FixturesDir() / "flow" / "Scenes"});
  GameStorage::BindResources(&none);
  testing::LogCapture log;
  EXPECT_EQ(data().Magnet(), nullptr);
  EXPECT_EQ(log.Count("Get Magget False"), 1);
  Resources resources({HeadlessGame::FixturesDir() / "flow"});
  GameStorage::BindResources(&resources);
  auto magnet = data().Magnet();
  ASSERT_NE(magnet, nullptr);
  EXPECT_EQ(magnet->Type(), Item::ItemType::Magnet);
  EXPECT_EQ(data().Magnet(), magnet);
  // Two successful calls but one log line: the second call returns the kept item without another
  // lookup.
  EXPECT_EQ(log.Count("Get Magget True"), 1);
  EXPECT_EQ(data().Life(), nullptr);
  EXPECT_EQ(log.Count("Get Life False"), 1);
}

}  // namespace
}  // namespace rb
