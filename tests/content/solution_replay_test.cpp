/*
 * Plays the recorded solution of every shipped level through the real game and expects a win with
 * three stars and unchanged state hashes. Each run loads the main scene, starts the level directly
 * and only then hands over to PlayRecording, whose SolutionRun tells whether the recording was
 * refused, where it drifted and when it won. Two further tests alter the recording of level 1 to
 * show that the hash check and the refusal really catch a difference.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>

#include "app/level_launcher.h"
#include "app/replay.h"
#include "content/shipped_levels.h"
#include "content/solution_playback.h"
#include "core/message_broker.h"
#include "flow/game_data.h"
#include "flow/game_play_manager.h"
#include "flow/level_messages.h"
#include "platform/scene/scene.h"
#include "support/headless_game.h"

namespace rb {
namespace {

// The win screen opens 3 s after the goal; leave time for it past the last input.
constexpr long kSettleFrames = 5 * 60;

// Gives null when the scene has no manager, so callers test the result before using it.
GameObject* Ball(Scene& scene) {
  auto* manager = scene.FindFirst<GamePlayManager>();
  return manager ? manager->ball() : nullptr;
}

// Climbs from the ball to the root and puts each name in front: a ball "B" under a root "A" gives
// "A/B". Without a ball the path is empty.
std::string BallPath(Scene& scene) {
  std::string path;
  for (Transform* t = Ball(scene) ? &Ball(scene)->transform() : nullptr; t; t = t->parent())
    path = t->gameObject().name + (path.empty() ? "" : "/" + path);
  return path;
}

class LevelSolution : public ::testing::TestWithParam<int> {};

// Each level's recorded input, fed to the real game headless, wins it with all three stars.
TEST_P(LevelSolution, WinsWithThreeStars) {
  const int level = GetParam();
  const auto file = SolutionsDir() / ("map_" + std::to_string(level) + ".json");
  // The cases come from the shipped maps and not from the solution files, so a map added without a
  // solution fails here.
  ASSERT_TRUE(std::filesystem::exists(file)) << "level " << level << " has no solution at " << file;
  Replay replay;
  std::string error;
  ASSERT_TRUE(replay.Load(file.string(), error)) << error;

  HeadlessGame game;
  ASSERT_TRUE(game.LoadScene("Scenes/Main"));
  Subscription start = StartLevelDirectly(game.scene(), level);
  ASSERT_TRUE(start.IsActive()) << "no world holds level " << level;

  // Where the ball was every half second: what to read when a solution stops winning.
  std::ostringstream trace;
  const char* traceEnv = std::getenv("RB_SOLUTION_TRACE");
  // Text that is not a number reads as 0 and falls back to 30 frames, which is half a second at 60
  // frames per second. Setting the variable to anything also turns on the printed summary below.
  const long traceEvery = traceEnv && std::atol(traceEnv) > 0 ? std::atol(traceEnv) : 30;
  SolutionRun run = PlayRecording(game, replay, file.filename().string(), kSettleFrames, [&](long frame) {
    if (frame % traceEvery == 0)
      if (GameObject* ball = Ball(game.scene())) {
        Vec3 p = ball->transform().position();
        trace << " " << frame / 60.0 << "s(" << p.x << "," << p.y << ")";
      }
  });
  // A refused recording was never played, so the test stops here instead of reporting a level that
  // was not won.
  ASSERT_EQ(run.refused, "") << "re-record it with tools/levels/solve " << level;
  const long wonAt = run.wonAt;
  GameData& data = GameData::Instance();
  if (traceEnv)
    std::cout << "map_" << level << " won at " << wonAt / 60.0 << " s, stars " << data.StarOnMap().Value() + 1
              << ", coins " << data.CoinInMap().Value() << ", revives " << game.CountMessages(MessageBroker::TypeName<ReviveMessage>())
              << "\n  path" << trace.str() << "\n";
  EXPECT_GE(wonAt, 0) << "map_" << level << " was not won; path" << trace.str();
  // The stored value is one less than the number of stars, so 2 means all three.
  EXPECT_EQ(data.StarOnMap().Value() + 1, 3) << "map_" << level << " path" << trace.str();
  EXPECT_EQ(run.mismatch, "") << "map_" << level << " left its recorded state; re-record it with tools/levels/solve "
                              << level << " if the change was meant";
  // Without hashes nothing is compared and the mismatch stays empty, so this keeps an unchecked
  // run from passing as a matching one.
  EXPECT_GT(run.checked, 0) << "map_" << level << " has no state hashes; record it with tools/levels/solve " << level;
}

// One input a frame late shows where the run first leaves the recording, and which body.
TEST(LevelSolutionHashes, AnAlteredInputIsCaughtAtTheFirstDifferingStep) {
  Replay replay;
  std::string error;
  ASSERT_TRUE(replay.Load((SolutionsDir() / "map_1.json").string(), error)) << error;
  ASSERT_GT(replay.hashEvery(), 0);
  auto& changes = replay.mutableChanges();
  auto jump = std::find_if(changes.begin(), changes.end(), [](const Replay::Change& c) { return c.control == "jump"; });
  ASSERT_NE(jump, changes.end());
  // Moves the first jump change one frame later and keeps the new number: a press at frame 40 is
  // now fed at 41, and checkpoints before that should still match.
  const long altered = ++jump->frame;

  HeadlessGame game;
  ASSERT_TRUE(game.LoadScene("Scenes/Main"));
  Subscription start = StartLevelDirectly(game.scene(), 1);
  ASSERT_TRUE(start.IsActive());
  SolutionRun run = PlayRecording(game, replay, "map_1.json", kSettleFrames);

  // The first checkpoint taken after the late press is where it shows.
  const Replay::Checkpoint* expected = nullptr;
  // Hashes are taken after a frame has run, so a checkpoint on the altered frame itself counts.
  // With the press at 41 and checkpoints at 30 and 60, the one at 60 is expected.
  for (const auto& cp : replay.checkpoints())
    if (cp.frame >= altered) {
      expected = &cp;
      break;
    }
  ASSERT_NE(expected, nullptr);
  const std::string where = "frame " + std::to_string(expected->frame) + ", step " + std::to_string(expected->step);
  // Searching backwards from position 0 can only match at the start, so this asks whether the
  // report begins with that frame and step.
  EXPECT_EQ(run.mismatch.rfind(where, 0), 0u) << run.mismatch;
  const std::string ball = "body:" + BallPath(game.scene()) + " differs first";
  EXPECT_NE(run.mismatch.find(ball), std::string::npos) << run.mismatch;
}

// A recording made on another level, or on another version of its map, is refused unplayed.
TEST(LevelSolutionHashes, ARecordingOfAnotherLevelOrMapVersionIsRefused) {
  Replay replay;
  std::string error;
  ASSERT_TRUE(replay.Load((SolutionsDir() / "map_1.json").string(), error)) << error;
  ASSERT_EQ(replay.level(), "MyMaps/map_1");
  struct Case {
    int level;
    std::string content;
    std::string words;
  };
  // The first case keeps the recording's hash but starts level 2, so the map path differs. The
  // second starts the right level with a different content hash, so only the map's content can be
  // the reason.
  for (const Case& c : {Case{2, replay.contentHash(), "map_1.json: recorded on MyMaps/map_1, this run plays MyMaps/map_2"},
                        Case{1, "0123456789abcdef", "map_1.json: recorded on another version of MyMaps/map_1"}}) {
    Replay altered = replay;
    altered.SetLevel(replay.level(), c.content);
    HeadlessGame game;
    ASSERT_TRUE(game.LoadScene("Scenes/Main"));
    Subscription start = StartLevelDirectly(game.scene(), c.level);
    ASSERT_TRUE(start.IsActive());
    SolutionRun run = PlayRecording(game, altered, "map_1.json", kSettleFrames);
    EXPECT_NE(run.refused.find(c.words), std::string::npos) << run.refused;
    // No checkpoint was compared, which shows that the refusal came before any frame was played.
    EXPECT_EQ(run.checked, 0);
  }
}

// Names each case after its level, so a single one can be picked with a test filter.
INSTANTIATE_TEST_SUITE_P(Shipped, LevelSolution, ::testing::ValuesIn(ShippedLevels()),
                         [](const ::testing::TestParamInfo<int>& info) { return "map_" + std::to_string(info.param); });

}  // namespace
}  // namespace rb
