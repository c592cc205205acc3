/*
 * Runs the whole game headless to test bug reports from both ends: writing one with F8 or the
 * settings button, and playing one back. The tests build a scratch folder with an input script,
 * run the game through RunGame, find the written report with OnlyReport, and mostly feed it to a
 * second run through reproduceFile. Exit code, JSON report and stderr come back together in an
 * Outcome, so a test can judge a run after its Runner is gone.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "app/bug_report.h"
#include "app/command_line.h"
#include "app/run_end_state.h"
#include "app/runner.h"
#include "platform/engine/engine.h"
#include "platform/store/key_value_store.h"

namespace rb {
namespace {

namespace fs = std::filesystem;

// Clears what an earlier run may have left, since a failed ASSERT returns before the cleanup at a
// test's end. Each test needs a name of its own, or it would wipe another's files.
fs::path Fresh(const std::string& name) {
  fs::path dir = fs::temp_directory_path() / name;
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

// The temporary stream closes at the end of the statement, so the file is complete before the game
// reads it.
void WriteText(const fs::path& file, const std::string& text) { std::ofstream(file) << text; }

nlohmann::json ReadJson(const fs::path& file) {
  std::ifstream in(file);
  return nlohmann::json::parse(in);
}

// The defaults describe a run that never started: code stays -1, which no test can mistake for the
// success code 0.
struct Outcome {
  bool started = false;
  int code = -1;
  nlohmann::json report;
  std::string stderrText;
};

// Runs the game headless; `afterStart` may reach into it before its first frame.
Outcome RunGame(CommandLine cl, const std::function<void(Runner&)>& afterStart = {}) {
  Outcome out;
  testing::internal::CaptureStderr();
  {
    // The Runner lives in an inner scope so that it is destroyed while stderr is still captured;
    // what it prints on the way out is then part of stderrText.
    Runner runner(cl);
    out.started = runner.Start();
    if (out.started) {
      if (afterStart) afterStart(runner);
      out.code = runner.Run();
      // Taken after Run has returned but before the Runner goes away.
      out.report = runner.Report();
    }
  }
  out.stderrText = testing::internal::GetCapturedStderr();
  return out;
}

// Joins the report's error list and stderr, so a test can search for a message without knowing
// which of the two carries it.
std::string Errors(const Outcome& o) { return o.report.value("errors", nlohmann::json::array()).dump() + o.stderrText; }

// The only folder under <data>/bug-reports.
fs::path OnlyReport(const fs::path& data) {
  fs::path found;
  int count = 0;
  // The iterator throws when the folder does not exist, so a run that wrote no report fails here,
  // before the count is compared.
  for (const auto& entry : fs::directory_iterator(data / "bug-reports")) {
    found = entry.path();
    ++count;
  }
  EXPECT_EQ(count, 1);
  return found;
}

// A report written from a level reached through the menu and an earlier run of it, with
// frames of uneven length as a window has them, plays back headless from its own save to
// exactly where the player was.
TEST(BugReport, WrittenAfterMenusAndAnEarlierRunReproducesTheSameEndHeadless) {
  const fs::path dir = Fresh("rb_bug_report_run");
  // The list of changes is empty, so this replay file supplies the uneven frame times while the
  // keys and clicks come from the script.
  WriteText(dir / "times.json", R"({"version": 1, "changes": [],
      "frameTimes": [[0, 0.0166], [40, 0.03], [90, 0.011], [200, 0.045], [300, 0.02], [420, 0.008], [600, 0.033]]})");
  // Two runs of the level: the first is paused with P and restarted through Replay, the second is
  // cut off by F8 while still going. The report must describe the second one alone.
  WriteText(dir / "script.json", R"([
      {"waitFor": "Main/MenuWorldPopup/Panel/GroupPlay/PlayBtn"}, {"frames": 1},
      {"click": "Main/MenuWorldPopup/Panel/GroupPlay/PlayBtn"},
      {"frames": 20}, {"hold": "right"}, {"frames": 150}, {"key": "Space"}, {"frames": 40},
      {"release": "right"}, {"key": "P"},
      {"waitFor": "Main/PopupPause/Panel/Replay"}, {"click": "Main/PopupPause/Panel/Replay"},
      {"frames": 10}, {"hold": "right"}, {"frames": 120}, {"key": "Space"}, {"frames": 70},
      {"screenshot": ")" + (dir / "shot.png").generic_string() + R"("},
      {"key": "F8"}, {"frames": 3}])");
  CommandLine cl;
  cl.headless = true;
  cl.replayFile = (dir / "times.json").string();
  cl.scriptFile = (dir / "script.json").string();
  cl.dataDir = (dir / "data").string();
  cl.seed = 5;
  // Plants a value in the store before the first frame; it should turn up in the report's save and
  // again in the playback.
  const Outcome played = RunGame(cl, [](Runner& r) { r.engine().store().SetInt("probe", 3); });
  ASSERT_TRUE(played.started) << played.stderrText;
  ASSERT_EQ(played.code, 0) << Errors(played);
  ASSERT_EQ(played.report["bugReports"].size(), 1u) << played.report.dump();

  const fs::path folder = OnlyReport(dir / "data");
  EXPECT_TRUE(fs::exists(folder / "screenshot.png"));
  const nlohmann::json written = ReadJson(folder / "report.json");
  EXPECT_EQ(written["seed"], 5);
  EXPECT_EQ(written["level"], 1);
  EXPECT_EQ(written["save"]["probe"], 3) << "the save as the level found it";
  EXPECT_EQ(written["end"]["result"], "playing");
  // The script spends 10 + 120 + 70 = 200 frames between the Replay click and F8, and the bound
  // leaves a little room below that.
  EXPECT_GT(written["end"]["frame"].get<long>(), 190);
  std::string error;
  auto report = BugReport::Load(folder, error);
  ASSERT_TRUE(report) << error;
  EXPECT_TRUE(report->input.hasFrameTimes());

  // No seed, level, script or data directory is set here, so what the playback needs has to come
  // from the report.
  CommandLine again;
  again.reproduceFile = folder.string();
  again.headless = true;
  int probe = 0;
  // The fallback is 0, so reading 3 shows that the report's save was loaded by the time the run
  // had started.
  const Outcome replayed = RunGame(again, [&probe](Runner& r) { probe = r.engine().store().GetInt("probe", 0); });
  ASSERT_TRUE(replayed.started) << replayed.stderrText;
  EXPECT_EQ(replayed.code, 0) << Errors(replayed);
  EXPECT_EQ(probe, 3);
  // Frames are numbered from zero: a run whose last frame is 250 has played 251.
  EXPECT_EQ(replayed.report["frames"], report->end.frame + 1);
  EXPECT_EQ(replayed.report["coins"], report->end.coins);
  EXPECT_FALSE(replayed.report.contains("bugReports")) << "playing a report back writes none";

  // A player who saw something else: the playback says so and fails.
  nlohmann::json other = written;
  // The input is untouched and just the expected end is changed by one coin, so the playback
  // itself goes as before and the comparison at its end has to fail.
  other["end"]["coins"] = other["end"]["coins"].get<int>() + 1;
  WriteText(folder / "report.json", other.dump());
  const Outcome differs = RunGame(again);
  EXPECT_EQ(differs.code, 1);
  EXPECT_NE(Errors(differs).find("the run ends elsewhere than the player saw it"), std::string::npos) << Errors(differs);
  fs::remove_all(dir);
}

// A report that cannot be played exactly is refused with what is wrong and where.
TEST(BugReport, ReproduceRefusesADamagedReportOrOneForOtherContent) {
  const fs::path dir = Fresh("rb_bug_report_refused");
  WriteText(dir / "script.json", R"([{"frames": 30}, {"key": "F8"}, {"frames": 1}])");
  CommandLine cl;
  cl.headless = true;
  cl.level = 1;
  cl.scriptFile = (dir / "script.json").string();
  cl.dataDir = (dir / "data").string();
  const Outcome played = RunGame(cl);
  ASSERT_EQ(played.code, 0) << Errors(played);
  const fs::path folder = OnlyReport(dir / "data");
  // Kept as raw text because the first case cuts it in half, which a parsed document could not
  // express. The other edits parse it afresh, so they do not add up.
  const std::string reportText = [&] {
    std::ifstream in(folder / "report.json");
    return std::string(std::istreambuf_iterator<char>(in), {});
  }();
  const nlohmann::json input = ReadJson(folder / "input.json");

  // One way to spoil a report: what names the case in failure messages, damage is applied to a
  // copy of the folder, and words must appear in the refusal.
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> damage;
    const char* words;
  };
  auto editReport = [&](const std::function<void(nlohmann::json&)>& edit) {
    // edit is captured by value because the returned function outlives the argument it was made
    // from; a reference would dangle by the time the loop calls it.
    return [&, edit](const fs::path& copy) {
      nlohmann::json r = nlohmann::json::parse(reportText);
      edit(r);
      WriteText(copy / "report.json", r.dump());
    };
  };
  const Case cases[] = {
      {"cut short", [&](const fs::path& c) { WriteText(c / "report.json", reportText.substr(0, reportText.size() / 2)); },
       "report.json"},
      {"newer", editReport([](nlohmann::json& r) { r["version"] = 2; }), "reads bug reports of version 1"},
      {"other content", editReport([](nlohmann::json& r) { r["content"] = "0000000000000000"; }),
       "written with other content"},
      {"bad save", editReport([](nlohmann::json& r) { r["save"]["Coin"] = nlohmann::json::array({1}); }),
       "save: Coin: expected a whole number or a text"},
      {"input elsewhere", editReport([](nlohmann::json& r) { r["input"] = "../../elsewhere.json"; }),
       "input: expected \"input.json\""},
      {"other level",
       [&](const fs::path& c) {
         // Here the report stays intact and its input file names another level, so the two halves
         // contradict each other.
         nlohmann::json i = input;
         i["level"] = "MyMaps/map_2";
         WriteText(c / "input.json", i.dump());
       },
       "recorded on MyMaps/map_2, this run plays MyMaps/map_1"},
      {"no input", [](const fs::path& c) { fs::remove(c / "input.json"); }, "input.json"},
  };
  for (const Case& c : cases) {
    // Each case starts from a new copy of the good report, so one case's damage cannot cause the
    // next one's refusal.
    const fs::path copy = dir / "copy";
    fs::remove_all(copy);
    fs::copy(folder, copy);
    c.damage(copy);
    CommandLine again;
    again.headless = true;
    again.reproduceFile = copy.string();
    const Outcome o = RunGame(again);
    // The refusal has to come from Start, before a frame is played.
    EXPECT_FALSE(o.started) << c.what;
    EXPECT_NE(o.stderrText.find(c.words), std::string::npos) << c.what << ": " << o.stderrText;
  }
  fs::remove_all(dir);
}

// F8 with nothing to report, or nowhere to keep it, says why and writes nothing.
TEST(BugReport, F8SaysWhyWhenThereIsNothingToWriteOrNowhereToKeepIt) {
  const fs::path dir = Fresh("rb_bug_report_nothing");
  WriteText(dir / "script.json", R"([{"frames": 30}, {"key": "F8"}, {"frames": 1}])");
  struct Case {
    bool level;
    bool dataDir;
    const char* words;
  };
  // Each case lacks exactly one condition: the first has a data directory but no level, the second
  // a level but no data directory.
  for (const Case& c : {Case{false, true, "no level has been played yet"}, Case{true, false, "no data directory"}}) {
    CommandLine cl;
    cl.headless = true;
    if (c.level) cl.level = 1;
    cl.scriptFile = (dir / "script.json").string();
    if (c.dataDir) cl.dataDir = (dir / "data").string();
    const Outcome o = RunGame(cl);
    EXPECT_NE(Errors(o).find(c.words), std::string::npos) << Errors(o);
    EXPECT_FALSE(fs::exists(dir / "data" / "bug-reports"));
  }
  fs::remove_all(dir);
}

// The settings screen's button writes the report of the last level run.
TEST(BugReport, TheSettingsButtonWritesTheLastLevelRun) {
  const fs::path dir = Fresh("rb_bug_report_settings");
  // Plays briefly, leaves through the pause menu, goes back to the world menu and presses the
  // button in the settings, so the report is asked for long after the level was left.
  WriteText(dir / "script.json", R"([
      {"waitFor": "Main/MenuWorldPopup/Panel/GroupPlay/PlayBtn"}, {"frames": 1},
      {"click": "Main/MenuWorldPopup/Panel/GroupPlay/PlayBtn"},
      {"frames": 20}, {"hold": "right"}, {"frames": 60}, {"release": "right"}, {"key": "P"},
      {"waitFor": "Main/PopupPause/Panel/Menu"}, {"click": "Main/PopupPause/Panel/Menu"},
      {"waitFor": "Main/MenuLevelPopup/Panel/BackBtn", "timeout": 5}, {"frames": 30},
      {"click": "Main/MenuLevelPopup/Panel/BackBtn"},
      {"waitFor": "Main/MenuWorldPopup/Panel/SettingBtn", "timeout": 5}, {"frames": 30},
      {"click": "Main/MenuWorldPopup/Panel/SettingBtn"},
      {"waitFor": "Main/PopupSetting/Panel/BugReport"}, {"click": "Main/PopupSetting/Panel/BugReport"},
      {"frames": 2}])");
  CommandLine cl;
  cl.headless = true;
  cl.scriptFile = (dir / "script.json").string();
  cl.dataDir = (dir / "data").string();
  const Outcome o = RunGame(cl);
  ASSERT_EQ(o.code, 0) << Errors(o);
  const fs::path folder = OnlyReport(dir / "data");
  const nlohmann::json written = ReadJson(folder / "report.json");
  EXPECT_EQ(written["level"], 1);
  // The run ends where the level was left, paused: the menu's frames are not part of it.
  const long end = written["end"]["frame"].get<long>();
  // The level gets 20 + 60 = 80 scripted frames before the pause, which sets the lower bound. The
  // two waits of 30 frames in the menus come after it, so the run must end more than 60 frames
  // before the whole session does.
  EXPECT_GT(end, 80);
  EXPECT_LT(end, o.report["frames"].get<long>() - 60);
  EXPECT_TRUE(written["end"]["ball"].is_array());

  CommandLine again;
  again.headless = true;
  // Names the report file itself where the other tests pass its folder, so both forms are covered.
  again.reproduceFile = (folder / "report.json").string();
  const Outcome replayed = RunGame(again);
  EXPECT_EQ(replayed.code, 0) << Errors(replayed);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace rb
