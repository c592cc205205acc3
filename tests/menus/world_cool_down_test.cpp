#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/timer_queue.h"
#include "flow/game_data.h"
#include "platform/base/local_clock.h"
#include "platform/base/log_capture.h"
#include "platform/scene/resources.h"
#include "platform/store/memory_store.h"
#include "progress/game_storage.h"
#include "progress/world.h"

namespace rb {
namespace {

// Fixture worlds on a fresh store, a virtual local clock and a real-time queue
// that move together, second by second.
class WorldCoolDownTest : public ::testing::Test {
 protected:
  WorldCoolDownTest() : assets({RB_FIXTURES_DIR "/menus", RB_CONTENT_DIR}), clock(*ParseLocalDateTime(kStart)) {
    GameData::ResetForTests();
    GameStorage::BindStore(&store);
    GameStorage::BindResources(&assets);
    LocalClock::Set(&clock);
  }
  ~WorldCoolDownTest() override {
    LocalClock::Set(nullptr);
    GameData::ResetForTests();
  }

  static constexpr const char* kStart = "2025-03-01 10:00:00";

  std::shared_ptr<World> Load(int id) { return assets.Record<World>("Data/Fixture/World " + std::to_string(id)); }
  // World 2 (600/600) or 3 (1800/600), opened because the previous world was completed.
  std::shared_ptr<World> Opened(int id) {
    auto world = Load(id);
    world->unlock().SetValue(true);
    return world;
  }
  void Wait(double seconds) {
    for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5); i < n; ++i) {
      clock.Advance(1.0 / 60.0);
      ticker.Advance(1.0 / 60.0);
    }
  }
  // Forgets every loaded world, as a restart of the program does.
  void Restart() { assets.ClearCache(); }

  MemoryStore store;
  Resources assets;
  VirtualLocalClock clock;
  TimerQueue ticker;
};

TEST_F(WorldCoolDownTest, FirstShowingStoresTheStartAndCountsDownToTheFirstLevel) {
  auto world = Opened(2);
  EXPECT_EQ(world->TimeCool().Value(), "");
  world->ActiveCoolDownUnlock(ticker);
  EXPECT_TRUE(world->IsCoolDown());
  EXPECT_EQ(store.GetString(world->StartTimeKey(), ""), kStart);
  EXPECT_EQ(world->TimeCool().Value(), "00:10:00");

  Wait(1);
  EXPECT_EQ(world->TimeCool().Value(), "00:09:59");
  Wait(598);
  clock.Advance(0.5);  // 599.5 s
  world->CheckTime(*ParseLocalDateTime(kStart));
  EXPECT_EQ(world->TimeCool().Value(), "00:00:01");
  EXPECT_FALSE(world->UnlockTime().Value());
  EXPECT_FALSE(world->maps[0].Unlock().Value());

  clock.Advance(-0.5);
  Wait(1);  // 600 s: the ticker opens the world
  EXPECT_TRUE(world->UnlockTime().Value());
  EXPECT_EQ(store.GetInt("world_unlock_time_2", -9), 1);
  EXPECT_TRUE(world->maps[0].Unlock().Value());
  EXPECT_EQ(store.GetInt("Unlock_Level_16", -9), 1);
  EXPECT_FALSE(world->maps[1].Unlock().Value());
  EXPECT_EQ(world->TimeCool().Value(), "");
}

TEST_F(WorldCoolDownTest, CountdownStartsOnlyForAnOpenedWaitingWorldAndOncePerRun) {
  auto locked = Load(3);
  locked->ActiveCoolDownUnlock(ticker);
  EXPECT_FALSE(locked->IsCoolDown());
  EXPECT_FALSE(store.HasKey(locked->StartTimeKey()));

  auto first = Load(1);  // playable from the start: nothing to wait for
  first->ActiveCoolDownUnlock(ticker);
  EXPECT_FALSE(first->IsCoolDown());
  EXPECT_FALSE(store.HasKey(first->StartTimeKey()));

  auto world = Opened(2);
  world->ActiveCoolDownUnlock(ticker);
  Wait(100);
  world->ActiveCoolDownUnlock(ticker);  // the menu calls it on every refresh
  EXPECT_EQ(store.GetString(world->StartTimeKey(), ""), kStart);
  EXPECT_EQ(world->TimeCool().Value(), "00:08:20");
}

TEST_F(WorldCoolDownTest, AClearedTickerIsStartedAgainByTheNextShowing) {
  auto world = Opened(2);
  world->ActiveCoolDownUnlock(ticker);
  ticker.Clear();  // the scene was reloaded; the world record stays cached
  Wait(10);
  EXPECT_EQ(world->TimeCool().Value(), "00:10:00");
  world->ActiveCoolDownUnlock(ticker);
  EXPECT_EQ(world->TimeCool().Value(), "00:09:50");
  Wait(590);
  EXPECT_TRUE(world->UnlockTime().Value());
}

TEST_F(WorldCoolDownTest, TheStoredStartSurvivesARestartAndTimeAwayCounts) {
  Opened(2)->ActiveCoolDownUnlock(ticker);
  Wait(120);
  ticker.Clear();
  Restart();
  clock.Advance(300);  // the game was closed for five minutes

  auto world = Load(2);
  EXPECT_FALSE(world->IsCoolDown());
  world->ActiveCoolDownUnlock(ticker);
  EXPECT_EQ(world->TimeCool().Value(), "00:03:00");
  Wait(180);
  EXPECT_TRUE(world->UnlockTime().Value());

  Restart();
  EXPECT_TRUE(Load(2)->UnlockTime().Value());
  EXPECT_TRUE(Load(2)->maps[0].Unlock().Value());
}

// Each completed video moves the start back by _timePerAds; the world opens once the
// moved start lies a whole cool-down in the past.
TEST_F(WorldCoolDownTest, VideosShortenTheCoolDown) {
  struct Case {
    int world;
    int videos;
    bool playable;
    const char* timeCool;
    const char* storedStart;
  };
  const Case cases[] = {
      {2, 1, true, "", "2025-03-01 09:50:00"},            // 600 s, 600 s per video
      {3, 1, false, "00:20:00", "2025-03-01 09:50:00"},   // 1800 s, 600 s per video
      {3, 2, false, "00:10:00", "2025-03-01 09:40:00"},
      {3, 3, true, "", "2025-03-01 09:30:00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("world " + std::to_string(c.world) + ", " + std::to_string(c.videos) + " videos");
    store.DeleteAll();
    Restart();
    auto world = Opened(c.world);
    world->ActiveCoolDownUnlock(ticker);
    for (int i = 0; i < c.videos; ++i) world->ClickUnlockTime(ticker);
    EXPECT_EQ(world->UnlockTime().Value(), c.playable);
    EXPECT_EQ(world->maps[0].Unlock().Value(), c.playable);
    EXPECT_EQ(world->TimeCool().Value(), c.timeCool);
    EXPECT_EQ(store.GetString(world->StartTimeKey(), ""), c.storedStart);
  }
}

TEST_F(WorldCoolDownTest, AVideoBeforeTheMenuStartedTheCountdownStillCounts) {
  auto world = Opened(3);
  world->ClickUnlockTime(ticker);  // no start stored yet: now, moved back by one video
  EXPECT_EQ(store.GetString(world->StartTimeKey(), ""), "2025-03-01 09:50:00");
  EXPECT_EQ(world->TimeCool().Value(), "00:20:00");
  Wait(1200);
  EXPECT_TRUE(world->UnlockTime().Value());
}

// A start that does not read as a date-time (text or a number) counts as missing: the
// countdown starts again from now, and a video counts from there.
TEST_F(WorldCoolDownTest, AnUnreadableStartIsStampedAgainAndCountsDown) {
  for (bool video : {false, true}) {
    for (bool number : {false, true}) {
      SCOPED_TRACE(std::string(number ? "a number" : "a text") + (video ? ", then a video" : ""));
      store.DeleteAll();
      Restart();
      ticker.Clear();
      clock.Set(*ParseLocalDateTime(kStart));
      if (number) store.SetInt("first_curTime_chapter_3", 42);
      else store.SetString("first_curTime_chapter_3", "yesterday at noon");
      testing::LogCapture log;
      auto world = Opened(3);
      if (video) world->ClickUnlockTime(ticker);
      else world->ActiveCoolDownUnlock(ticker);
      EXPECT_NE(log.Text(LogLevel::Error).find("first_curTime_chapter_3"), std::string::npos) << "the broken save is named";
      EXPECT_EQ(store.GetString("first_curTime_chapter_3", ""), video ? "2025-03-01 09:50:00" : kStart);
      EXPECT_EQ(world->TimeCool().Value(), video ? "00:20:00" : "00:30:00");
      Wait(video ? 1199 : 1799);
      EXPECT_FALSE(world->UnlockTime().Value());
      Wait(2);  // the once-a-second tick that sees the end
      EXPECT_TRUE(world->UnlockTime().Value());
      EXPECT_TRUE(world->maps[0].Unlock().Value());
    }
  }
}

// A clock set back puts the stored start in the future: it counts as now, so the wait is
// one cool-down at most and a video shortens it.
TEST_F(WorldCoolDownTest, AStartInTheFutureCountsAsNow) {
  store.SetString("first_curTime_chapter_3", "2025-03-02 10:00:00");  // a day ahead
  auto world = Opened(3);
  world->ActiveCoolDownUnlock(ticker);
  EXPECT_EQ(world->TimeCool().Value(), "00:30:00");
  EXPECT_EQ(store.GetString("first_curTime_chapter_3", ""), kStart);
  world->ClickUnlockTime(ticker);
  EXPECT_EQ(world->TimeCool().Value(), "00:20:00");
  Wait(600);
  EXPECT_EQ(world->TimeCool().Value(), "00:10:00");

  clock.Advance(-3600);  // set back while the countdown runs
  Wait(1);
  EXPECT_EQ(world->TimeCool().Value(), "00:30:00");
  Wait(600);
  world->ClickUnlockTime(ticker);
  EXPECT_EQ(world->TimeCool().Value(), "00:10:00");
  Wait(600);
  EXPECT_TRUE(world->UnlockTime().Value());
}

TEST_F(WorldCoolDownTest, TimeCoolText) {
  auto world = Opened(3);
  world->ActiveCoolDownUnlock(ticker);
  const LocalDateTime start = *ParseLocalDateTime(kStart);
  struct Case {
    double secondsFromStart;
    const char* text;
  };
  for (Case c : {Case{0, "00:30:00"}, Case{1799.99, "00:00:01"}, Case{-3600, "00:30:00"}}) {
    SCOPED_TRACE(c.secondsFromStart);
    clock.Set(start + std::chrono::duration<double>(c.secondsFromStart));
    world->CheckTime(start);
    EXPECT_EQ(world->TimeCool().Value(), c.text);
    EXPECT_FALSE(world->UnlockTime().Value());
  }
}

}  // namespace
}  // namespace rb
