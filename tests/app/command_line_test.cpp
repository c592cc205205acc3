/*
 * Checks what the app accepts from outside before it plays: command line options, replay files,
 * scripts and content folders. The parser tests call Parse or Load directly and look for a
 * fragment of the error text, so wording around that fragment can change freely. The AppMain tests
 * go through RunMain, which runs the whole program in this process and hands back its exit code,
 * with stdout and stderr captured where the text matters. Tests that need files write them under
 * fixed names in the temp folder and remove them at the end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "app/app_main.h"
#include "app/command_line.h"
#include "app/replay.h"
#include "app/script.h"
#include "platform/store/sqlite_store.h"

namespace rb {
namespace {

TEST(CommandLine, ParsesEveryOption) {
  std::string error;
  auto cl = CommandLine::Parse({"--headless", "--frames", "600", "--replay", "r.json", "--level", "3", "--seed", "7",
                                "--set", "ads.availability=never", "--content", "/tmp/c", "--log"},
                               error);
  ASSERT_TRUE(cl) << error;
  EXPECT_TRUE(cl->headless);
  EXPECT_EQ(cl->frames, 600);
  EXPECT_EQ(cl->replayFile, "r.json");
  EXPECT_EQ(cl->level, 3);
  EXPECT_EQ(cl->seed, 7u);
  // ASSERT stops the test here if the list is empty, since the next line indexes into it.
  ASSERT_EQ(cl->settings.size(), 1u);
  EXPECT_EQ(cl->settings[0].second, "never");
  EXPECT_TRUE(cl->log);
}

TEST(CommandLine, WindowAndSoundFlags) {
  std::string error;
  auto plain = CommandLine::Parse({}, error);
  ASSERT_TRUE(plain) << error;
  // fullscreen has three outcomes: unset without a flag, true for --fullscreen and false for
  // --window.
  EXPECT_FALSE(plain->fullscreen) << "no flag keeps the stored window state";
  auto cl = CommandLine::Parse({"--fullscreen", "--nosound", "--show-fps", "--set", "display.maxFps=0"}, error);
  ASSERT_TRUE(cl) << error;
  EXPECT_EQ(cl->fullscreen, true);
  EXPECT_TRUE(cl->noSound);
  EXPECT_TRUE(cl->showFps);
  // Repeating the same flag is accepted; giving both --fullscreen and --window is refused, as the
  // bad value cases below show.
  EXPECT_EQ(CommandLine::Parse({"--window", "--window"}, error)->fullscreen, false);
  auto reproduce = CommandLine::Parse({"--reproduce", "bug-reports/x"}, error);
  ASSERT_TRUE(reproduce) << error;
  EXPECT_TRUE(reproduce->headless) << "a bug report always plays back headless";
  EXPECT_EQ(reproduce->reproduceFile, "bug-reports/x");
}

TEST(CommandLine, RejectsBadValuesWithTheReason) {
  struct Case {
    std::vector<std::string> args;
    const char* words;
  };
  // The cases cover a value of the wrong kind, an option that ends the line without its value, a
  // number below the range (levels start at 1), and options that are fine alone but contradict
  // each other. The last one expects the error to list the known settings, so its text changes
  // when a setting is added between the two it names.
  for (const Case& c : {Case{{"--frames", "ten"}, "--frames"}, Case{{"--frames"}, "needs a value"},
                        Case{{"--level", "0"}, "--level"}, Case{{"--set", "novalue"}, "key=value"},
                        Case{{"--bogus"}, "unknown option"},
                        Case{{"--level", "2", "--map", "Galleries/Elements"}, "give one"},
                        Case{{"--fullscreen", "--window"}, "give one"},
                        Case{{"--reproduce", "r", "--level", "2"}, "without --level"},
                        Case{{"--reproduce"}, "needs a value"},
                        Case{{"--set", "ads=never"}, "unknown setting \"ads\"; known settings: ads.appKey, ads.availability"}}) {
    // A fresh string for each case keeps the message of an earlier case from satisfying the
    // search.
    std::string error;
    EXPECT_FALSE(CommandLine::Parse(c.args, error));
    EXPECT_NE(error.find(c.words), std::string::npos) << error;
  }
}

TEST(Replay, SavesAndLoadsChangesFrameByFrame) {
  auto file = std::filesystem::temp_directory_path() / "rb_replay_test.json";
  Replay replay;
  // Two changes share frame 3 and one stands at frame 9, so loading must group by frame, give
  // nothing for frame 4 in between, and report 9 as the last frame.
  replay.Record(3, "right", true);
  replay.Record(3, "jump", true);
  replay.Record(9, "right", false);
  std::string error;
  ASSERT_TRUE(replay.Save(file.string(), error)) << error;
  Replay loaded;
  ASSERT_TRUE(loaded.Load(file.string(), error)) << error;
  EXPECT_EQ(loaded.ChangesAt(3).size(), 2u);
  EXPECT_EQ(loaded.ChangesAt(9)[0].held, false);
  EXPECT_TRUE(loaded.ChangesAt(4).empty());
  EXPECT_EQ(loaded.LastFrame(), 9);
  // The entry lacks its third element, the held state. The temporary stream closes at the end of
  // the statement, so the text is on disk before Load opens the file.
  std::ofstream(file) << R"({"version": 1, "changes": [[1, "right"]]})";
  EXPECT_FALSE(loaded.Load(file.string(), error));
  EXPECT_NE(error.find("changes[0]"), std::string::npos) << error;
  // The version must be the number 1: a newer number, the text "1" and a fraction are each
  // refused, and the error has to say that the version is at fault.
  for (const char* version : {"2", "\"1\"", "0.5"}) {
    std::ofstream(file) << R"({"version": )" << version << R"(, "changes": []})";
    EXPECT_FALSE(loaded.Load(file.string(), error)) << version;
    EXPECT_NE(error.find("version"), std::string::npos) << error;
  }
  std::filesystem::remove(file);
}

TEST(Replay, KeepsItsStateHashesAndFrameTimesAndNamesABadOne) {
  auto file = std::filesystem::temp_directory_path() / "rb_replay_hashes_test.json";
  Replay replay;
  replay.Record(0, "right", true);
  replay.SetHashEvery(5);
  // The first number is the frame and the second the step. They agree here but differ in the next
  // checkpoint, frame 11 at step 10, so mixing them up on the way through the file would show.
  replay.AddCheckpoint({5, 5, {{"body:Ball", 0x0a1b2c3du}, {"random", 7u}}});
  // The largest 32-bit value checks that saving copes with the full unsigned range. nullopt marks
  // a part that no longer exists, which is not the same as a hash of 0.
  replay.AddCheckpoint({11, 10, {{"body:Ball", 0xffffffffu}, {"random", std::nullopt}}});
  std::string error;
  ASSERT_TRUE(replay.Save(file.string(), error)) << error;
  Replay loaded;
  ASSERT_TRUE(loaded.Load(file.string(), error)) << error;
  EXPECT_EQ(loaded.hashEvery(), 5);
  ASSERT_EQ(loaded.checkpoints().size(), 2u);
  EXPECT_EQ(loaded.checkpoints()[0].changed.at("body:Ball"), 0x0a1b2c3du);
  EXPECT_EQ(loaded.checkpoints()[1].step, 10);
  EXPECT_FALSE(loaded.checkpoints()[1].changed.at("random").has_value()) << "a part that went away stays gone";

  struct Case {
    const char* tail;
    const char* words;
  };
  // In order: hashes without their interval, an entry without its map of parts, a hash that is not
  // a valid number text, a frame that repeats although its step moves on from 5 to 10, and a frame
  // time of 0.5 that is refused where 0.02 before it passes.
  for (const Case& c : {Case{R"("hashes": [])", "hashEvery"},
                        Case{R"("hashEvery": 5, "hashes": [[5, 5]])", "hashes[0]"},
                        Case{R"("hashEvery": 5, "hashes": [[5, 5, {"random": "xyz"}]])", "hashes[0]: random"},
                        Case{R"("hashEvery": 5, "hashes": [[5, 5, {}], [5, 10, {}]])", "hashes[1]: frame 5"},
                        Case{R"("frameTimes": [[0, 0.02], [3, 0.5]])", "frameTimes[1]"}}) {
    // The tail is spliced into an otherwise valid file, so a failure can come from the tail alone.
    std::ofstream(file) << R"({"version": 1, "changes": [], )" << c.tail << "}";
    EXPECT_FALSE(loaded.Load(file.string(), error)) << c.tail;
    EXPECT_NE(error.find(c.words), std::string::npos) << error;
  }
  std::filesystem::remove(file);
}

TEST(Script, ReadsStepsAndNamesTheBadOne) {
  Script script;
  std::string error;
  ASSERT_TRUE(script.Parse(R"([{"wait": 1.5}, {"hold": "right"}, {"click": "Canvas/Play"}, {"screenshot": "a.png"}])",
                           "s.json", error))
      << error;
  ASSERT_EQ(script.steps().size(), 4u);
  EXPECT_EQ(script.steps()[2].kind, ScriptStep::Kind::Click);
  // Steps are counted from 0 in messages, so the unknown step after the wait is reported as [1],
  // with the file name given to Parse in front.
  EXPECT_FALSE(script.Parse(R"([{"wait": 1}, {"jump": true}])", "s.json", error));
  EXPECT_NE(error.find("s.json: [1]"), std::string::npos) << error;
  EXPECT_FALSE(script.Parse(R"([{"hold": "jump", "ifShown": true}])", "s.json", error)) << "only clicks are optional";
  EXPECT_NE(error.find("ifShown"), std::string::npos) << error;
}

TEST(Script, DeviceStepsNameTheirKeysAndButtonsOrSayWhatIsWrong) {
  Script script;
  std::string error;
  ASSERT_TRUE(script.Parse(R"([{"key": "Return"}, {"padDown": "DpadLeft"}, {"replay": "r.json", "via": "pad"},
                               {"expectFocus": "Main/Play"}, {"windowFocus": false}])",
                           "s.json", error))
      << error;
  // "via" belongs to a replay step and picks the device the recorded changes are played through;
  // the same key on a click is an error below.
  EXPECT_EQ(script.steps()[2].via, ScriptStep::Via::Pad);
  EXPECT_EQ(script.steps()[4].kind, ScriptStep::Kind::WindowFocus);
  // Names must match exactly: "Return" is a key above while "Enter" is not. A windowFocus whose
  // value is text instead of true or false is not recognised as that step at all, hence "unknown
  // step".
  struct Case {
    const char* json;
    const char* says;
  } cases[] = {
      {R"([{"key": "Enter"}])", "no key named \"Enter\""},
      {R"([{"key": "Unknown"}])", "no key named \"Unknown\""},
      {R"([{"pad": "Triangle"}])", "no pad button named \"Triangle\""},
      {R"([{"click": "A", "via": "keys"}])", "\"via\" is"},
      {R"([{"windowFocus": "no"}])", "unknown step"},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(script.Parse(c.json, "s.json", error)) << c.json;
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
  }
}

TEST(Script, ReadsADragAndRefusesABadOne) {
  Script script;
  std::string error;
  ASSERT_TRUE(script.Parse(R"([{"drag": [[1, 2], [3, 4], [5, 2]], "seconds": 0.5, "screen": true}, {"drag": [[0, 0], [1, 0]]}])",
                           "s.json", error))
      << error;
  // drag refers into the script's own list, so it is read before the script is parsed again
  // further down.
  const ScriptStep& drag = script.steps()[0];
  EXPECT_EQ(drag.kind, ScriptStep::Kind::Drag);
  ASSERT_EQ(drag.points.size(), 3u);
  EXPECT_FLOAT_EQ(drag.points[1].y, 4);
  EXPECT_DOUBLE_EQ(drag.seconds, 0.5);
  EXPECT_TRUE(drag.screen);
  EXPECT_DOUBLE_EQ(script.steps()[1].seconds, 0.25) << "a quarter second unless told";
  EXPECT_FALSE(script.steps()[1].screen) << "world units unless told";
  // A drag needs at least two points, each a pair of numbers, a time above zero and a real true or
  // false for "screen"; the number 1 does not pass for true.
  for (const char* bad : {R"({"drag": [[1, 2]]})", R"({"drag": [[1, 2], [3]]})", R"({"drag": [[1, 2], ["a", 3]]})",
                          R"({"drag": "Rope1"})", R"({"drag": [[1, 2], [3, 4]], "seconds": 0})",
                          R"({"drag": [[1, 2], [3, 4]], "screen": 1})"}) {
    // The valid wait in front puts the bad drag at index 1, which proves that the message carries
    // the real index and not just 0.
    EXPECT_FALSE(script.Parse(std::string("[{\"wait\": 1}, ") + bad + "]", "s.json", error)) << bad;
    EXPECT_NE(error.find("s.json: [1]: \"drag\""), std::string::npos) << error;
  }
}

// Runs the program as if started from a shell and returns its exit code. The program name goes in
// first because AppMain gets the usual argv, whose first entry is not an option. The pointers are
// taken after that insert, since inserting moves the strings and would leave earlier pointers
// stale; args then stays alive for the whole call.
int RunMain(std::vector<std::string> args) {
  args.insert(args.begin(), "rollbound");
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  return AppMain(static_cast<int>(argv.size()), argv.data());
}

TEST(AppMain, ValidatePassesOnContentAndFailsOnABrokenCopy) {
  EXPECT_EQ(RunMain({"--validate"}), 0);
  auto dir = std::filesystem::temp_directory_path() / "rb_broken_content";
  // Clears what an aborted earlier run may have left, so the errors come from the files written
  // here.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir / "Scenes");
  std::ofstream(dir / "Scenes" / "Bad.json") << R"({"name": "Bad", "components": [{"type": "Rigidbody2D", "mass": "heavy"}]})";
  // A capture must begin before the run and end with the matching Get call, which also returns the
  // text; a second capture of the same stream cannot start until then.
  testing::internal::CaptureStderr();
  EXPECT_EQ(RunMain({"--validate", "--content", dir.string()}), 1);
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("Bad.json: components[0].mass"), std::string::npos) << err;
  std::filesystem::remove_all(dir);
}

// A gallery is played from the ball's start to a goal; one without either says so.
TEST(AppMain, ValidateNeedsTheBallAndAGoalInEachGallery) {
  auto dir = std::filesystem::temp_directory_path() / "rb_gallery_content";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir / "Galleries");
  // The gallery has a child but neither ball nor goal. Both messages are expected from one run, so
  // validation has to go on after the first error.
  std::ofstream(dir / "Galleries" / "Empty.json") << R"({"name": "Empty", "children": [{"name": "Floor"}]})";
  testing::internal::CaptureStderr();
  EXPECT_EQ(RunMain({"--validate", "--content", dir.string()}), 1);
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("Empty.json: children: a gallery needs the ball"), std::string::npos) << err;
  EXPECT_NE(err.find("Empty.json: children: a gallery needs a goal"), std::string::npos) << err;
  std::filesystem::remove_all(dir);
}

// Values that would crash a load are content errors, blamed on the map that writes them.
TEST(AppMain, ValidateReportsAbsurdNumbersAndMistypedKeysInAMap) {
  auto dir = std::filesystem::temp_directory_path() / "rb_validate_absurd";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir / "Elements");
  std::filesystem::create_directories(dir / "MyMaps");
  // The template is valid by itself, so the errors below can come only from what the map writes
  // over it.
  std::ofstream(dir / "Elements" / "Box.json") << R"({"name": "Box", "components": [{"type": "BoxCollider2D"}]})";
  // 1e39 and 1e300 both fit a double but exceed the largest float, about 3.4e38. The other two
  // children put null where a name belongs and a list where a type name belongs.
  std::ofstream(dir / "MyMaps" / "map_1.json") << R"({"components": [{"type": "MapManager"}], "children": [
      {"template": "Elements/Box", "components": [{"type": "BoxCollider2D", "size": [1e39, 1]}]},
      {"template": "Elements/Box", "scale": [1, 1e300]},
      {"name": null},
      {"components": [{"type": [3]}]}]})";
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  EXPECT_EQ(RunMain({"--validate", "--content", dir.string()}), 1);
  std::string err = testing::internal::GetCapturedStderr();
  testing::internal::GetCapturedStdout();
  for (const char* blamed : {"map_1.json: children[0].components[0].size:", "map_1.json: children[1].scale:",
                             "map_1.json: children[2].name:", "map_1.json: children[3].components[0].type:"})
    EXPECT_NE(err.find(blamed), std::string::npos) << blamed << "\n" << err;
  std::filesystem::remove_all(dir);
}

// Nothing to check is a failure, not "content OK"; so is a level map without its manager.
TEST(AppMain, ValidateFailsOnNoContentAndOnALevelWithoutAMapManager) {
  auto dir = std::filesystem::temp_directory_path() / "rb_validate_cases";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir / "empty");
  std::ofstream(dir / "plain.json") << "{}";
  // A folder that does not exist, a folder with nothing in it, and a path that is a file instead
  // of a folder.
  for (const std::string& root : {(dir / "missing").string(), (dir / "empty").string(), (dir / "plain.json").string()}) {
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    EXPECT_EQ(RunMain({"--validate", "--content", root}), 1) << root;
    std::string out = testing::internal::GetCapturedStdout();
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(out.find("content OK"), std::string::npos) << root;
  }
  std::filesystem::create_directories(dir / "levels" / "MyMaps");
  // An empty object is readable JSON, so this map fails for what it lacks and not for its syntax.
  // The gallery beside it has a name but no components and must be reported in the same run.
  std::ofstream(dir / "levels" / "MyMaps" / "map_1.json") << "{}";
  std::filesystem::create_directories(dir / "levels" / "Galleries");
  std::ofstream(dir / "levels" / "Galleries" / "Elements.json") << R"({"name": "Gallery"})";
  testing::internal::CaptureStderr();
  EXPECT_EQ(RunMain({"--validate", "--content", (dir / "levels").string()}), 1);
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("map_1.json"), std::string::npos) << err;
  EXPECT_NE(err.find("Galleries/Elements.json: components"), std::string::npos) << err;
  EXPECT_NE(err.find("MapManager"), std::string::npos) << err;
  std::filesystem::remove_all(dir);
}

// A damaged stored text is not UTF-8; the report still comes out, with the byte replaced.
TEST(AppMain, TheHeadlessReportIsWrittenWhateverBytesAStoredTextHolds) {
  auto dir = std::filesystem::temp_directory_path() / "rb_bad_utf8";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  // Byte e9 opens a three-byte UTF-8 sequence that the space cuts short, and ff never occurs in
  // UTF-8. Each must come out as the replacement character, bytes ef bf bd, with the space between
  // them kept.
  SqliteStore::Open(dir / "store.db")->SetString("note", "caf\xe9 \xff");
  testing::internal::CaptureStdout();
  int code = RunMain({"--headless", "--frames", "2", "--data-dir", dir.string()});
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(code, 0);
  // Starts at the first brace to skip anything printed before the report. With exceptions off a
  // bad report becomes a discarded value, so the assertion below can show the output.
  auto report = nlohmann::json::parse(out.substr(out.find('{')), nullptr, false);
  ASSERT_FALSE(report.is_discarded()) << out;
  EXPECT_EQ(report["store"]["note"], "caf\xef\xbf\xbd \xef\xbf\xbd");
  std::filesystem::remove_all(dir);
}

// A level past the last map would start nothing and still save itself as the level reached.
TEST(AppMain, ALevelWithoutAMapIsRefusedAndNotSaved) {
  auto dir = std::filesystem::temp_directory_path() / "rb_level_beyond";
  std::filesystem::remove_all(dir);
  testing::internal::CaptureStderr();
  // Far past any world the game ships, so new levels do not move it.
  EXPECT_EQ(RunMain({"--headless", "--frames", "2", "--level", "99", "--data-dir", dir.string()}), 1);
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("level 99"), std::string::npos) << err;
  // The upper bound is left out of the searched text, so adding levels does not break the test.
  EXPECT_NE(err.find("levels 1 to "), std::string::npos) << err;
  {
    auto store = SqliteStore::Open(dir / "store.db");
    // A key that was never written reads as 1 here, so both a missing level and an untouched one
    // pass.
    EXPECT_NE(store->GetInt("Level", 1), 99);
  }
  std::filesystem::remove_all(dir);
}

// Cutting a script short while it still waits for something means it never saw it.
TEST(AppMain, FramesEndingAPendingWaitForIsAnError) {
  auto file = std::filesystem::temp_directory_path() / "rb_frames_waitfor.json";
  // The first step is over after one frame, so the 30-frame limit falls inside the second step,
  // which the message must name as [1] together with the object it waited for.
  std::ofstream(file) << R"([{"frames": 1}, {"waitFor": "Main/PopupWin/Panel/Next", "timeout": 60}])";
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  int code = RunMain({"--headless", "--frames", "30", "--script", file.string()});
  testing::internal::GetCapturedStdout();
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(code, 1);
  EXPECT_NE(err.find("step [1]"), std::string::npos) << err;
  EXPECT_NE(err.find("Main/PopupWin/Panel/Next"), std::string::npos) << err;
  std::filesystem::remove(file);
}

}  // namespace
}  // namespace rb
