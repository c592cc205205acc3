/*
 * Checks which events TrackingManager writes to its two outputs, analytics and attribution, and
 * how the same values differ between them. The fixture fixes the local time and the current level,
 * starts a manager in a headless scene, and lets each test call its operations and read back the
 * written events. Retention depends on a stored first launch date and on state kept for the whole
 * launch, so Start resets that state first. The last test builds an engine of its own, because it
 * needs a data directory in which the event folder can't be created.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "platform/base/local_clock.h"
#include "platform/base/log.h"
#include "platform/base/settings.h"
#include "platform/engine/engine.h"
#include "platform/engine/run_report.h"
#include "platform/store/key_value_store.h"
#include "services/attribution_tokens.h"
#include "services/register_service_components.h"
#include "services/tracking_manager.h"
#include "support/headless_game.h"

namespace rb {
namespace {

using nlohmann::json;

// Parameters as name -> value, to compare without caring for the list layout.
json Values(const json& line) {
  // Numbers and texts stay distinct, so 95 does not equal "95". If a name occurs twice, the last
  // value wins.
  json values = json::object();
  for (const auto& p : line["parameters"]) values[p["name"].get<std::string>()] = p["value"];
  return values;
}

class TrackingManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterServiceComponents();
    LocalClock::Set(&clock);
    // This fixed level is where the "7" and "level_7" in the retention events come from.
    TrackingManager::SetCurrentLevelSource([] { return 7; });
    _logs = Log::AddCaptureSink([this](LogLevel, std::string_view line) { lines.emplace_back(line); });
  }
  void TearDown() override {
    // The level source and the clock are process-wide. The clock pointer leads to a member of this
    // fixture, so it must be withdrawn before the fixture is destroyed.
    TrackingManager::SetCurrentLevelSource(nullptr);
    LocalClock::Set(nullptr);
  }
  // Starts the manager and lets the dependency check come back.
  TrackingManager& Start() {
    // Retention goes out once per launch; without this reset, a later Start in the same process
    // would report nothing.
    TrackingManager::ResetLaunch();
    tracking = &game.scene().CreateObject("GamePlay").AddComponent<TrackingManager>();
    game.Step(2);
    return *tracking;
  }
  const std::vector<json>& analytics() { return tracking->analytics()->events().written(); }
  const std::vector<json>& attribution() { return tracking->attribution()->events().written(); }
  std::vector<std::string> AnalyticsNames() {
    std::vector<std::string> names;
    for (const auto& line : analytics()) names.push_back(line["name"]);
    return names;
  }
  IKeyValueStore& store() { return *game.scene().Service<IKeyValueStore>(); }

  VirtualLocalClock clock{*ParseLocalDateTime("2025-03-10 12:00:00")};
  HeadlessGame game;
  TrackingManager* tracking = nullptr;
  std::vector<std::string> lines;
  Subscription _logs;
};

TEST_F(TrackingManagerTest, RetentionCountsWholeDaysSinceTheFirstLaunch) {
  struct Case {
    const char* firstOpen;  // null: first launch
    std::vector<std::string> events;
    const char* day;
  };
  // The clock stands at 2025-03-10 12:00:00. From 03-07 07:00:00 that is 3 days and 5 hours, so 3;
  // from 03-07 12:00:01 it is one second short of 3 days, so 2. From 02-10 12:00:00 it is exactly
  // 28. Days 3 and 28 add an event of their own, days 0 and 2 don't. An unreadable date sends no
  // analytics event and stays in the store as it was.
  for (const Case& c : {Case{nullptr, {"retention"}, "0"},
                        Case{"2025-03-07 07:00:00", {"retention", "retention_d3"}, "3"},
                        Case{"2025-03-07 12:00:01", {"retention"}, "2"},
                        Case{"2025-02-10 12:00:00", {"retention", "retention_d28"}, "28"},
                        Case{"not a date", {}, nullptr}}) {
    SCOPED_TRACE(c.firstOpen ? c.firstOpen : "first launch");
    // Removes the date left by the previous case; otherwise the first launch could not be told
    // from a later one.
    store().DeleteAll();
    if (c.firstOpen) store().SetString("first_open", c.firstOpen);
    Start();
    EXPECT_EQ(AnalyticsNames(), c.events);
    if (c.day) {
      EXPECT_EQ(Values(analytics()[0]), (json{{"lv_id", "7"}, {"retention_day", c.day}}));
      // One entry even on days 3 and 28: the extra day event goes to analytics alone.
      ASSERT_EQ(attribution().size(), 1u);
      EXPECT_EQ(attribution()[0]["token"], "k7tw1p");
      EXPECT_EQ(Values(attribution()[0]), (json{{"level_id", "level_7"}, {"retention_day", c.day}}));
      if (c.events.size() > 1) {
        EXPECT_EQ(Values(analytics()[1]), (json{{"lv", "7"}}));
      }
    }
    EXPECT_EQ(store().GetString("first_open", ""), c.firstOpen ? c.firstOpen : "2025-03-10 12:00:00")
        << "written on the first launch only";
    game.scene().Destroy(tracking->gameObject());
    game.Step();
  }
}

TEST_F(TrackingManagerTest, RetentionIsReportedOncePerLaunchWhateverTheScenes) {
  Start();
  game.scene().Destroy(tracking->gameObject());
  game.Step();
  // Built by hand, because Start would reset the launch and make this count as a new one.
  tracking = &game.scene().CreateObject("GamePlay").AddComponent<TrackingManager>();
  game.Step(2);
  EXPECT_TRUE(analytics().empty()) << "a scene built anew is the same launch";
}

TEST_F(TrackingManagerTest, LevelWinAndCoinsCarryIntegersToAnalyticsAndTextToAttribution) {
  Start();
  // Start has already written the retention event, so new events are found relative to this count.
  std::size_t before = analytics().size();
  tracking->LevetWin(12, 95, 2);
  tracking->LogGetCoinLv("4", 7, 50, 57);
  ASSERT_EQ(analytics().size(), before + 2);
  // References are taken only after both events are sent, since a growing vector may move its
  // elements.
  const json& win = analytics()[before];
  EXPECT_EQ(win["name"], "level_win");
  // Comparing the whole list also checks the types and the order of the parameters, which Values
  // would hide.
  EXPECT_EQ(win["parameters"], json::parse(R"([{"name":"level_id","type":"text","value":"12"},
      {"name":"duration","type":"integer","value":95}, {"name":"star","type":"text","value":"2"}])"));
  const json& coins = analytics()[before + 1];
  EXPECT_EQ(coins["name"], "collected_coin_lv");
  EXPECT_EQ(Values(coins), (json{{"lv_id", "4"}, {"coin_collected", 7}, {"coin_bonus", 50}, {"coin_total", 57}}));

  // The two calls each added one entry, so the win is second to last and the coins are last. Here
  // level 12 becomes "level_12" and the duration becomes text.
  const json& winAttribution = attribution()[attribution().size() - 2];
  EXPECT_EQ(winAttribution["token"], "c2wj5n");
  EXPECT_EQ(winAttribution["parameters"], json::parse(R"([{"name":"level_id","type":"text","value":"level_12"},
      {"name":"star","type":"text","value":"2"}, {"name":"duration","type":"text","value":"95"}])"));
  EXPECT_EQ(attribution().back()["token"], "h3vz8r");
  EXPECT_EQ(Values(attribution().back()),
            (json{{"level_id", "level_4"}, {"coin_collected", "7"}, {"coin_bonus", "50"}, {"coin_total", "57"}}));
  // A headless run's report lists both.
  EXPECT_EQ(game.report().values()["analytics"].back()["name"], "collected_coin_lv");
  EXPECT_EQ(game.report().values()["attribution"].back()["token"], "h3vz8r");
}

TEST_F(TrackingManagerTest, EveryOperationSendsItsAttributionTokenAndLevelId) {
  Start();
  struct Case {
    std::function<void(TrackingManager&)> send;
    const char* event;     // analytics name
    const char* token;
    const char* levelId;   // null: no level id
  };
  const std::vector<Case> cases = {
      {[](TrackingManager& t) { t.LevelStart("menu_click", 3); }, "level_start", "w8rd4c", "level_3"},
      {[](TrackingManager& t) { t.LevelFail(3); }, "level_fail", "m2pq6j", "level_3"},
      {[](TrackingManager& t) { t.Revive("player_has_life", 3); }, "revive", "p4ux1g", "level_3"},
      {[](TrackingManager& t) { t.ReplayInPopup("win_popup", 3, "Main_ball_01"); }, "level_replay", "b6nh2u", "level_3"},
      {[](TrackingManager& t) { t.BackMenu("list_level", "lose_popup", 3, "Main_ball_01"); }, "back_menu", "z9fm3a",
       "level_3"},
      {[](TrackingManager& t) { t.UnlockNewSkin("shop_coin", 3, "Main_ball_02"); }, "unlock_new_skin", "t1gk9s",
       "level_3"},
      {[](TrackingManager& t) { t.PlayTryingNewSkin("in_menu", 3, "Main_ball_02"); }, "play_trying_new_skin",
       "r5qy7e", "level_3"},
      {[](TrackingManager& t) { t.BuyItemInShop("life_coin"); }, "buy_item_in_shop", "e7kb3q", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.event);
    std::size_t sent = attribution().size();
    c.send(*tracking);
    EXPECT_EQ(analytics().back()["name"], c.event);
    // Exactly one attribution entry per call, so back() is surely the one just sent.
    ASSERT_EQ(attribution().size(), sent + 1);
    EXPECT_EQ(attribution().back()["token"], c.token);
    if (c.levelId) {
      EXPECT_EQ(Values(attribution().back())["level_id"], c.levelId);
    }
  }
  // Relies on BuyItemInShop being the last case in the table; a case added after it would break
  // this check.
  EXPECT_EQ(Values(analytics().back()), (json{{"item", "life_coin"}}));
  // LogWith goes to analytics alone.
  std::size_t sent = attribution().size();
  tracking->LogWith("popup_rating", "popup_rating_param", "click_five_star");
  EXPECT_EQ(analytics().back()["name"], "popup_rating");
  EXPECT_EQ(attribution().size(), sent);
}

TEST_F(TrackingManagerTest, ATokenSettingReplacesItsDefault) {
  // The setting's name ends in the analytics event name, and its value is sent in place of the
  // built-in token.
  game.engine().settings().Set("attribution.token.level_fail", "abc123");
  Start();
  tracking->LevelFail(2);
  EXPECT_EQ(attribution().back()["token"], "abc123");
}

// A data directory whose event folder cannot be made: the dependency check fails,
// and from then on nothing is sent, attribution included.
TEST(TrackingManagerDependencies, MissingDependenciesStopEveryEvent) {
  RegisterServiceComponents();
  namespace fs = std::filesystem;
  // The process id keeps test runs going on at the same time out of each other's directory.
  fs::path dir = fs::temp_directory_path() / ("rb_tracking_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  // A plain file takes the name the event folder needs, so the folder can't be created. The
  // temporary stream closes the file at the end of this statement.
  std::ofstream(dir / "events") << "in the way";
  std::vector<std::string> errors;
  Subscription sink = Log::AddCaptureSink([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) errors.emplace_back(line);
  });
  {
    // The inner block destroys the engine before its data directory is removed below.
    EngineOptions options;
    options.dataDir = dir;
    Engine engine(options);
    std::string error;
    ASSERT_TRUE(engine.Init(error)) << error;
    auto& tracking = engine.scene().CreateObject("GamePlay").AddComponent<TrackingManager>();
    // Two frames, as in the fixture's Start, give the dependency check time to come back.
    engine.Frame(1.0 / 60);
    engine.Frame(1.0 / 60);
    EXPECT_EQ(tracking.dependencyStatus(), DependencyStatus::UnavailableMissing);
    tracking.LevelStart("menu_click", 1);
    tracking.LogWith("popup_rating", "popup_rating_param", "click_five_star");
    EXPECT_TRUE(tracking.analytics()->events().written().empty());
    EXPECT_TRUE(tracking.attribution()->events().written().empty());
  }
  EXPECT_NE(std::find(errors.begin(), errors.end(),
                      "Could not resolve all analytics dependencies: UnavailableMissing"),
            errors.end());
  fs::remove_all(dir);
}

}  // namespace
}  // namespace rb
