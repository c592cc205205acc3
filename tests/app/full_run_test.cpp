#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/runner.h"
#include "elements/chain.h"
#include "platform/base/log.h"
#include "platform/engine/engine.h"
#include "platform/scene/scene.h"
#include "support/script_run.h"

namespace rb {
namespace {

// tests/scripts/full_run.json, as `rollbound --headless --script` runs it on a fresh
// install: level 1 won from the world menu, next, every life of level 2 lost off
// its open edge, a video continue, level 2 won, back to the world menu.
TEST(FullRun, PlaysTwoLevelsThroughEveryScreenToTheMenu) {
  auto [report, log, code] = RunScript("tests/scripts/full_run.json");
  EXPECT_EQ(code, 0) << report.value("errors", nlohmann::json::array()).dump();
  EXPECT_FALSE(report.contains("contentErrors")) << report["contentErrors"].dump();

  EXPECT_EQ(report["screens"], nlohmann::json::parse(R"(["menu", "game_play", "win", "game_play", "revive",
                                                          "game_play", "win", "selectLevel", "menu"])"));
  const auto& messages = report["messages"];
  auto count = [&](const char* type) { return std::count(messages.begin(), messages.end(), type); };
  EXPECT_EQ(count("PopupWin::Message"), 2);
  EXPECT_EQ(count("ReviveMessage"), 3) << "two lives of the ball, then the video";
  EXPECT_EQ(count("PopupContinue::Message"), 1);
  EXPECT_EQ(count("PopupLose::Message"), 0);

  // Both levels won with three stars, level 3 opened, the coins of both wins banked.
  const auto& store = report["store"];
  EXPECT_EQ(store["Star_Level_1"], 2);
  EXPECT_EQ(store["Star_Level_2"], 2);
  EXPECT_EQ(store["Unlock_Level_3"], 1);
  EXPECT_EQ(store["Level"], 3);
  EXPECT_EQ(report["stars"], 3);
  EXPECT_GT(report["coins"].get<int>(), 0);
  EXPECT_EQ(store["Coin"], report["coinBalance"]);
  EXPECT_GT(report["coinBalance"].get<int>(), report["coins"].get<int>());

  // The sounds of the way: music both ways, the level's effects and jingles.
  for (const char* sound : {"MusicMenu", "MusicGamePlay", "CheckPoint", "Star", "coin", "PlayerHurt", "Revive",
                            "Destination", "win", "coin2", "ClickBtn"})
    EXPECT_NE(std::find(log.begin(), log.end(), sound), log.end()) << sound;
}

// tests/scripts/devices_run.json through the device gallery: levers opening a sliding and
// a two-leaf door, a rope cut with a pointer drag so its box holds a plate down, both ropes
// of a platform cut onto the next plate, a self-moving door, a lever and a slider, then
// the goal at the far end.
TEST(FullRun, DeviceGalleryIsPlayedThroughByCuttingItsRopes) {
  WorkingDirectory root(RepoRoot());
  CommandLine cl;
  cl.headless = true;
  cl.scene = "Galleries/Devices";
  cl.scriptFile = "tests/scripts/devices_run.json";
  Runner runner(cl);
  ASSERT_TRUE(runner.Start());
  const char* ropes[] = {"Devices/Devices/RopeBox1", "Devices/Devices/RopePlatform1/RopeLeft",
                         "Devices/Devices/RopePlatform1/RopeRight"};
  auto links = [&](const char* path) {
    GameObject* rope = runner.engine().scene().Find(path);
    Chain* chain = rope ? rope->GetComponent<Chain>() : nullptr;
    return chain ? chain->linkCount() : -1;
  };
  runner.HeadlessFrame();  // the ropes build their links on the first frame
  std::vector<int> built;
  for (const char* rope : ropes) built.push_back(links(rope));
  testing::internal::CaptureStdout();
  int code = runner.Run();
  testing::internal::GetCapturedStdout();
  auto report = runner.Report();
  EXPECT_EQ(code, 0) << report.value("errors", nlohmann::json::array()).dump();
  EXPECT_FALSE(report.contains("contentErrors")) << report["contentErrors"].dump();
  for (std::size_t i = 0; i < built.size(); ++i) {
    EXPECT_GT(built[i], 1) << ropes[i];
    EXPECT_LT(links(ropes[i]), built[i]) << ropes[i] << " was not cut";
  }
  EXPECT_TRUE(report["won"].get<bool>());
}

std::vector<nlohmann::json> ReadLines(const std::filesystem::path& file) {
  std::vector<nlohmann::json> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

// The same session in a fresh data directory: every event on the way is a line of the
// analytics and attribution logs there, and the report lists the same events.
TEST(FullRun, WritesTheAnalyticsAndAttributionLinesOfEveryEventOnTheWay) {
  std::filesystem::path dir = std::filesystem::temp_directory_path() / ("rb_full_run_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  auto [report, log, code] = RunScript("tests/scripts/full_run.json", dir);
  EXPECT_EQ(code, 0) << report.value("errors", nlohmann::json::array()).dump();

  auto analytics = ReadLines(dir / "events" / "analytics-000001.jsonl");
  auto attribution = ReadLines(dir / "events" / "attribution-000001.jsonl");
  std::vector<std::string> names;
  for (const auto& line : analytics) names.push_back(line["name"]);
  auto events = [](const std::vector<std::string>& list, const std::string& name) {
    return std::count(list.begin(), list.end(), name);
  };
  EXPECT_EQ(events(names, "retention"), 1);
  EXPECT_EQ(events(names, "level_start"), 2) << "from the play button, then from next";
  EXPECT_EQ(events(names, "level_win"), 2);
  EXPECT_EQ(events(names, "collected_coin_lv"), 2);
  EXPECT_EQ(events(names, "revive"), 3) << "two spare lives of the ball, then the video";
  EXPECT_EQ(events(names, "level_fail"), 1);
  EXPECT_EQ(events(names, "revive_popup_time_cool_down"), 1);
  EXPECT_EQ(events(names, "back_menu"), 1);

  // The report lists the lines, in order.
  ASSERT_EQ(report["analytics"].size(), analytics.size());
  ASSERT_EQ(report["attribution"].size(), attribution.size());
  for (std::size_t i = 0; i < analytics.size(); ++i) {
    EXPECT_EQ(report["analytics"][i]["name"], analytics[i]["name"]);
    EXPECT_EQ(report["analytics"][i]["parameters"], analytics[i]["parameters"]);
  }
  for (std::size_t i = 0; i < attribution.size(); ++i)
    EXPECT_EQ(report["attribution"][i]["token"], attribution[i]["token"]);
  // Every event but the LogWith ones has its attribution line.
  long withAttribution = static_cast<long>(names.size()) - events(names, "revive_popup_time_cool_down") -
                         events(names, "ads_reward") - events(names, "ads_video_reward");
  EXPECT_EQ(static_cast<long>(attribution.size()), withAttribution);
  std::filesystem::remove_all(dir);
}

// tests/scripts/menus_run.json: a first session through the menus. Levels 1 and 2
// from the play button and the level select, a skin bought with their coins, then
// the rest of world 1 (an offered trial skin turned down on the way) and a video
// that ends world 2's 600 s cool-down at once.
TEST(MenusScript, PlaysWorldOneBuysASkinAndShortensTheCoolDown) {
  auto [report, log, code] = RunScript("tests/scripts/menus_run.json");
  EXPECT_EQ(code, 0) << report.value("errors", nlohmann::json::array()).dump();
  EXPECT_FALSE(report.contains("contentErrors")) << report["contentErrors"].dump();

  std::vector<std::string> screens = report["screens"];
  ASSERT_GE(screens.size(), 13u);
  // The third win opens the rating screen over the win screen in the same frame:
  // both are listed.
  EXPECT_EQ(std::vector<std::string>(screens.begin(), screens.begin() + 13),
            (std::vector<std::string>{"menu", "game_play", "win", "selectLevel", "game_play", "win", "selectLevel",
                                      "menu", "shop", "menu", "game_play", "win", "rating"}));
  EXPECT_EQ(screens.back(), "menu");

  const auto& store = report["store"];
  for (int level = 1; level <= 15; ++level)
    EXPECT_EQ(store["Star_Level_" + std::to_string(level)], 2) << "level " << level << " won with three stars";
  EXPECT_EQ(store["data_unlock_ball_id_2"], 1) << "the skin bought in the shop";
  EXPECT_EQ(store["world_complete_1"], 1);
  EXPECT_EQ(store["world_unlock_2"], 1);
  EXPECT_LT(report["time"].get<double>(), 600) << "the cool-down cannot have run out by itself";
  EXPECT_EQ(store["world_unlock_time_2"], 1) << "the video ended the cool-down";
  EXPECT_EQ(store["Coin"], report["coinBalance"]);
}

// tests/scripts/worlds_run.json: the whole game through the menus as a player meets it,
// levels 1 to 45 in order with their solutions, the rating screen, the skin offers and
// both world cool-downs ended with a video.
TEST(WorldsScript, PlaysEveryLevelOfTheThreeWorldsWithThreeStars) {
  auto [report, log, code] = RunScript("tests/scripts/worlds_run.json");
  EXPECT_EQ(code, 0) << report.value("errors", nlohmann::json::array()).dump();
  EXPECT_EQ(report.value("errors", nlohmann::json::array()), nlohmann::json::array());
  EXPECT_FALSE(report.contains("contentErrors")) << report["contentErrors"].dump();

  const auto& store = report["store"];
  for (int level = 1; level <= 45; ++level)
    EXPECT_EQ(store["Star_Level_" + std::to_string(level)], 2) << "level " << level << " won with three stars";
  for (int world = 1; world <= 2; ++world) EXPECT_EQ(store["world_complete_" + std::to_string(world)], 1) << world;
  for (int world = 2; world <= 3; ++world) EXPECT_EQ(store["world_unlock_time_" + std::to_string(world)], 1) << world;
  EXPECT_EQ(report["level"], 45);
  EXPECT_EQ(report["screen"], "win") << "the run ends on the last level's win";
  EXPECT_EQ(store["Coin"], report["coinBalance"]);
}

// tests/scripts/keyboard_menus_run.json and pad_menus_run.json: the world menu, level 1
// won, level 2 paused and left for the level select, the shop, the settings and the
// controls screen (a remap, then a reset) and back, with key or pad presses only: they
// go through the same input path as a real device, and each focus move is checked.
TEST(DeviceScripts, KeyboardAndPadAloneGoThroughEveryScreenAndBack) {
  for (const char* file : {"tests/scripts/keyboard_menus_run.json", "tests/scripts/pad_menus_run.json"}) {
    auto [report, log, code] = RunScript(file);
    EXPECT_EQ(code, 0) << file << ": " << report.value("errors", nlohmann::json::array()).dump();
    EXPECT_FALSE(report.contains("contentErrors")) << file;
    EXPECT_EQ(report["screens"], (std::vector<std::string>{"menu", "game_play", "win", "game_play", "pause",
                                                          "selectLevel", "menu", "shop", "menu", "setting"}))
        << file;
    EXPECT_EQ(report["store"]["Star_Level_1"], 2) << file << ": level 1 won through the device";
    EXPECT_FALSE(report["store"].contains("Controls")) << file << ": the reset dropped the remap";
  }
}

}  // namespace
}  // namespace rb
