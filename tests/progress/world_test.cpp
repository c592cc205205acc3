/*
 * Covers chapters and their levels: numbering, opening, cool-down, stars, best runs and
 * completion. Chapters come from the shipped content, while progress sits in the store under keys
 * that end in the chapter or level id. Most values are read on first use and then held in memory,
 * so a test seeds the store before that read, and drops the cached records when it needs a second
 * reading. Stars are stored from -1 for unplayed to 2 for the best result, and a level adds that
 * value plus one to the chapter's total.
 */
#include <gtest/gtest.h>

#include <climits>

#include <string>
#include <vector>

#include "platform/base/log_capture.h"
#include "platform/store/key_value_store.h"
#include "progress/world.h"
#include "progress_fixture.h"

namespace rb {
namespace {

using testing::ProgressTest;

class WorldTest : public ProgressTest {
 protected:
  std::shared_ptr<World> Chapter(int n) { return assets.Record<World>("Data/Chapter/Chapter " + std::to_string(n)); }
};

TEST_F(WorldTest, ShippedChaptersNumberTheirLevelsByTheIdRule) {
  for (int w = 1; w <= 3; ++w) {
    SCOPED_TRACE("Chapter " + std::to_string(w));
    auto world = Chapter(w);
    ASSERT_TRUE(world);
    EXPECT_EQ(world->id, w);
    EXPECT_EQ(world->name, "Chapter " + std::to_string(w));
    EXPECT_EQ(world->isDefault, w == 1);
    ASSERT_EQ(world->maps.size(), 15u);
    for (int i = 0; i < 15; ++i) {
      // Ids run on across chapters: chapter 2 starts at (2 - 1) * 15 + 0 + 1 = 16, and chapter 3
      // ends at 45.
      EXPECT_EQ(world->maps[i].id, (w - 1) * 15 + i + 1);
      // Only the very last level ends the game.
      EXPECT_EQ(world->maps[i].endMap, w == 3 && i == 14);
    }
    // AutoSetId() numbers the levels in place, so the authored ids are copied first. Running it on
    // correct content must change nothing.
    std::vector<int> authored;
    for (auto& map : world->maps) authored.push_back(map.id);
    world->AutoSetId();
    for (int i = 0; i < 15; ++i) EXPECT_EQ(world->maps[i].id, authored[i]);
  }
  EXPECT_EQ(Chapter(1)->BgWorld(), "BgCam/bg_cam_1");
}

TEST_F(WorldTest, FirstRunOpensOnlyTheDefaultWorldAndLevelOne) {
  auto first = Chapter(1);
  auto second = Chapter(2);
  EXPECT_TRUE(first->unlock().Value());
  EXPECT_TRUE(first->UnlockTime().Value());
  EXPECT_TRUE(first->complete().Value());
  // The three reads above stored these defaults. The default chapter even counts as complete, so a
  // test about completing it must first store a 0.
  for (const char* key : {"world_unlock_1", "world_unlock_time_1", "world_complete_1"}) EXPECT_EQ(store.GetInt(key, -9), 1) << key;

  EXPECT_FALSE(second->unlock().Value());
  EXPECT_FALSE(second->UnlockTime().Value());
  EXPECT_FALSE(second->complete().Value());
  EXPECT_EQ(store.GetInt("world_unlock_2", -9), 0);

  for (auto world : {first, second})
    for (auto& map : world->maps) {
      EXPECT_EQ(map.Unlock().Value(), map.id == 1) << map.id;
      EXPECT_EQ(map.star().Value(), -1);
      EXPECT_EQ(store.GetInt(map.UnlockKey(), -9), map.id == 1 ? 1 : 0);
      // -1 is a real stored value here, which is why the fallback for an absent key is -9.
      EXPECT_EQ(store.GetInt(map.StarKey(), -9), -1);
    }
  EXPECT_EQ(first->StarTotal(), 0);
}

TEST_F(WorldTest, StoredFlagsReadTrueOnlyWhenExactlyOne) {
  // Chapter 2 is used because the default chapter repairs its flags to true. Its cool-down key is
  // absent, so level 16 can open only through its own key.
  for (int stored : {1, 0, 2, -1}) {
    SCOPED_TRACE(stored);
    store.DeleteAll();
    // A cached chapter would still hold the flags of the previous pass, whatever the store says
    // now.
    assets.ClearCache();
    store.SetInt("world_unlock_2", stored);
    store.SetInt("Unlock_Level_16", stored);
    store.SetInt("firstReward_16", stored);
    auto world = Chapter(2);
    EXPECT_EQ(world->unlock().Value(), stored == 1);
    EXPECT_EQ(world->maps[0].Unlock().Value(), stored == 1);
    EXPECT_EQ(world->maps[0].GetRewardFirstTime(), stored == 1);
  }
}

// Whatever a damaged save says, the first world stays playable and the flags are repaired.
TEST_F(WorldTest, TheDefaultWorldAlwaysReadsAsOpen) {
  struct Case {
    int unlock;
    int unlockTime;
  };
  // Each pair damages the unlock flag, the cool-down flag or both. Case 1/0 would mean a first
  // chapter that is open but still cooling down, with nothing to play.
  for (Case c : {Case{2, 1}, Case{0, 1}, Case{-1, 1}, Case{1, 0}, Case{2, 0}}) {
    SCOPED_TRACE(std::to_string(c.unlock) + "/" + std::to_string(c.unlockTime));
    store.DeleteAll();
    assets.ClearCache();
    store.SetInt("world_unlock_1", c.unlock);
    store.SetInt("world_unlock_time_1", c.unlockTime);
    auto world = Chapter(1);
    EXPECT_TRUE(world->unlock().Value());
    EXPECT_TRUE(world->UnlockTime().Value());
    EXPECT_EQ(store.GetInt("world_unlock_1", -9), 1);
    EXPECT_EQ(store.GetInt("world_unlock_time_1", -9), 1);
    EXPECT_TRUE(world->maps[0].Unlock().Value());
  }
}

// An opened world cools down first; its first level opens when the cool-down ends.
TEST_F(WorldTest, FirstLevelOpensWhenTheCoolDownEnds) {
  auto world = Chapter(2);
  world->unlock().SetValue(true);
  // The chapter is open now, but its first level waits for the second flag.
  EXPECT_FALSE(world->maps[0].Unlock().Value());
  world->UnlockTime().SetValue(true);
  EXPECT_TRUE(world->maps[0].Unlock().Value());
  EXPECT_EQ(store.GetInt("Unlock_Level_16", -9), 1);
  EXPECT_FALSE(world->maps[1].Unlock().Value());
}

TEST_F(WorldTest, AFlagAlreadySavedOpensTheFirstLevelWhenFirstRead) {
  // Both flags are true from the start, so no change happens that could open level 16. Reading the
  // chapter's saved state has to do it, as the level has no key of its own yet.
  store.SetInt("world_unlock_2", 1);
  store.SetInt("world_unlock_time_2", 1);
  auto world = Chapter(2);
  EXPECT_TRUE(world->unlock().Value());
  EXPECT_TRUE(world->maps[0].Unlock().Value());
}

// The best run has the most stars, then the fewest seconds; its time is kept with it.
TEST_F(WorldTest, TheBestRunIsMostStarsThenFewestSeconds) {
  auto world = Chapter(1);
  Map& map = world->maps[0];
  EXPECT_EQ(map.BestSeconds(), -1);
  struct Run {
    int star, seconds, bestStar, bestSeconds;
  };
  // The runs in turn: a first result, a slower one that is ignored, a faster one that wins, a
  // quick run with fewer stars that is ignored, and a slow run whose extra star beats any time.
  for (const Run& r : {Run{1, 40, 1, 40}, Run{1, 50, 1, 40}, Run{1, 30, 1, 30}, Run{0, 10, 1, 30}, Run{2, 90, 2, 90}}) {
    map.RecordRun(r.star, r.seconds);
    EXPECT_EQ(map.star().Value(), r.bestStar) << r.star << " stars in " << r.seconds << " s";
    EXPECT_EQ(map.BestSeconds(), r.bestSeconds) << r.star << " stars in " << r.seconds << " s";
  }
  EXPECT_EQ(store.GetInt("Time_Level_1", -9), 90);
  // A save from before times were kept: its stars stand, and only a run as good sets a time.
  store.SetInt("Star_Level_2", 2);
  // Level 2 has not been read yet, so its stored 2 is picked up by the first RecordRun(). One star
  // in 20 seconds is worse and sets no time; two stars match the best and bring the first time,
  // 60.
  Map& old = world->maps[1];
  old.RecordRun(1, 20);
  EXPECT_EQ(old.BestSeconds(), -1);
  old.RecordRun(2, 60);
  EXPECT_EQ(old.BestSeconds(), 60);
}

// The assisted mark belongs to the best run's time: a better plain run clears it, a worse
// assisted one leaves it.
TEST_F(WorldTest, TheAssistedMarkFollowsTheBestRun) {
  auto world = Chapter(1);
  Map& map = world->maps[0];
  EXPECT_FALSE(map.BestAssisted());
  struct Run {
    int star, seconds;
    bool assisted;
    int bestSeconds;
    bool bestAssisted;
  };
  // The third run takes the best time from 40 to 30 without help, so the mark goes. The assisted
  // 35 after it is slower and must not bring the mark back, while the last run wins on stars and
  // sets it.
  for (const Run& r : {Run{1, 40, true, 40, true}, Run{1, 50, false, 40, true}, Run{1, 30, false, 30, false},
                       Run{1, 35, true, 30, false}, Run{2, 90, true, 90, true}}) {
    map.RecordRun(r.star, r.seconds, r.assisted);
    EXPECT_EQ(map.BestSeconds(), r.bestSeconds) << r.star << " stars in " << r.seconds << " s";
    EXPECT_EQ(map.BestAssisted(), r.bestAssisted) << r.star << " stars in " << r.seconds << " s";
  }
  EXPECT_EQ(store.GetInt("TimeAssisted_Level_1", -9), 1);
}

TEST_F(WorldTest, StarsOnlyRiseAndTotalOverPlayedMaps) {
  auto world = Chapter(1);
  world->maps[0].SetStar(1);
  world->maps[0].SetStar(0);  // a worse replay keeps the best
  EXPECT_EQ(world->maps[0].star().Value(), 1);
  world->maps[0].SetStar(2);
  world->maps[1].SetStar(0);
  world->maps[3].SetStar(1);
  // Storing "unplayed" for a level leaves it unplayed, and it adds nothing to the total.
  world->maps[4].SetStar(-1);
  EXPECT_EQ(store.GetInt("Star_Level_1", -9), 2);
  EXPECT_EQ(store.GetInt("Star_Level_4", -9), 1);
  // Levels 1, 2 and 4 hold 2, 0 and 1, and each counts one more than its value. The maximum is 15
  // levels times 3.
  EXPECT_EQ(world->StarTotal(), 3 + 1 + 2);
  EXPECT_EQ(world->StarMax(), 45);
}

TEST_F(WorldTest, AbsurdSavedStarsReadWithinOneToThreeStars) {
  store.SetInt("Star_Level_1", 7);
  store.SetInt("Star_Level_2", -40);
  store.SetInt("Star_Level_3", INT_MAX);
  store.SetInt("Star_Level_4", 1);
  testing::LogCapture log;
  // Values outside -1 to 2 are pulled to the nearer end: 7 and INT_MAX read as 2, -40 as -1.
  // Bounding comes before the plus one in the total, which INT_MAX would overflow.
  auto world = Chapter(1);
  EXPECT_EQ(world->maps[0].star().Value(), 2);
  EXPECT_EQ(world->maps[1].star().Value(), -1);
  EXPECT_EQ(world->StarTotal(), 3 + 0 + 3 + 2) << "no level counts more than three stars";
  EXPECT_NE(log.Text(LogLevel::Warning).find("\"Star_Level_1\""), std::string::npos) << log.Text(LogLevel::Warning);
  world->maps[0].SetStar(1);  // a real result can still replace nothing better than the best
  EXPECT_EQ(world->maps[0].star().Value(), 2);
  // The damaged -40 now reads as unplayed, so even the lowest real result is an improvement and
  // gets stored.
  world->maps[1].SetStar(0);
  EXPECT_EQ(store.GetInt("Star_Level_2", -9), 0);
}

TEST_F(WorldTest, RewardFirstTimeGoesStraightThroughTheStore) {
  auto world = Chapter(1);
  Map& map = world->maps[2];
  EXPECT_FALSE(map.GetRewardFirstTime());
  EXPECT_FALSE(store.HasKey("firstReward_3"));  // reading creates nothing
  map.SetGetRewardFirstTime(true);
  EXPECT_EQ(store.GetInt("firstReward_3", -9), 1);
  // Changed behind the level's back: the next read must see it, so this flag is not held in memory
  // like the others.
  store.SetInt("firstReward_3", 0);
  EXPECT_FALSE(map.GetRewardFirstTime());
}

TEST_F(WorldTest, WinningTheLastLevelCompletesTheWorldOnce) {
  auto world = Chapter(1);
  // Stored before complete() is first read, because the default chapter otherwise starts out
  // complete.
  store.SetInt("world_complete_1", 0);
  std::vector<int> completed;
  Subscription hook = world->cbCompleteChapter.Connect([&](int id) { completed.push_back(id); });
  int calls = 0;
  // A call with true adds 1 and a call with false adds 100, so a total of 1 proves a single call
  // that reported completion.
  auto note = [&](bool complete) { calls += complete ? 1 : 100; };
  testing::LogCapture log;

  // The argument is the id of the level to open, one past the level just won.
  world->UnlockNextMap(4, note);  // winning level 3
  EXPECT_TRUE(world->maps[3].Unlock().Value());
  EXPECT_FALSE(world->complete().Value());
  EXPECT_EQ(calls, 0);

  // Chapter 1 ends at id 15, so there is nothing to open and the chapter is completed instead. The
  // handler receives the chapter id, the callback a bool.
  world->UnlockNextMap(16, note);  // winning level 15: no level 16 here
  EXPECT_TRUE(world->complete().Value());
  EXPECT_EQ(store.GetInt("world_complete_1", -9), 1);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(completed, std::vector<int>{1});
  EXPECT_NE(log.Text(LogLevel::Log).find("UnlockNextMap 1 - 16\n"), std::string::npos);
  EXPECT_NE(log.Text(LogLevel::Log).find("CheckComplete 1\n"), std::string::npos);

  hook.Dispose();
  world->CheckComplete(15, nullptr);  // a gone handler and no callback are fine
  EXPECT_EQ(completed.size(), 1u);
}

TEST_F(WorldTest, TheFinalLevelOpensAndCompletesNothing) {
  auto world = Chapter(3);
  int hooks = 0;
  Subscription hook = world->cbCompleteChapter.Connect([&](int) { ++hooks; });
  // Id 46 is past the end as 16 was for chapter 1, but level 45 is marked as the end of the game,
  // so neither the handler nor the callback may run. Both raise the same counter.
  world->UnlockNextMap(46, [&](bool) { ++hooks; });
  EXPECT_FALSE(world->complete().Value());
  EXPECT_EQ(hooks, 0);
}

}  // namespace
}  // namespace rb
