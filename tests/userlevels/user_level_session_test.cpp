#include <gtest/gtest.h>

#include "app/level_launcher.h"
#include "flow/fixed_button.h"
#include "progress/assist_settings.h"
#include "platform/input/input_system.h"
#include "app/level_proof_check.h"
#include "app/user_level_session.h"
#include "flow/game_data.h"
#include "platform/scene/scene.h"
#include "progress/game_storage.h"
#include "platform/store/key_value_store.h"
#include "support/headless_game.h"
#include "tiny_level.h"

namespace rb {
namespace {

std::optional<LevelProof> PlayAndWin(const LevelFile& level) {
  HeadlessGame game;
  if (!game.LoadScene("Scenes/Main")) return std::nullopt;
  auto run = WinByRollingRight(game, level);
  EXPECT_EQ(GameStorage::Store().GetInt("Time_UserLevel_" + level.id, -1) >= 0, run.has_value())
      << "a won player's level keeps its best time under its own name";
  return run;
}

// The run recorded while a player's level is played wins it again, replayed in a fresh game.
TEST(UserLevelSession, ARecordedWinIsAProofThatStillWins) {
  LevelFile level = TinyLevel();
  auto proof = PlayAndWin(level);
  ASSERT_TRUE(proof.has_value());
  EXPECT_EQ(proof->stars, 1);
  EXPECT_GT(proof->seconds, 1.0);
  level.proof = proof;
  ProofVerdict verdict = CheckLevelProof(level);
  EXPECT_TRUE(verdict.wins) << verdict.problem;
  EXPECT_EQ(verdict.stars, 1);
}

// A proof that only waits at the start never reaches the goal.
TEST(UserLevelSession, AProofThatNoLongerWinsIsSaidSo) {
  LevelFile level = TinyLevel();
  level.proof = LevelProof{nlohmann::json::parse(R"({"version": 1, "changes": [[0, "left", true]]})"), 3, 2.0};
  ProofVerdict verdict = CheckLevelProof(level);
  EXPECT_FALSE(verdict.wins);
  EXPECT_NE(verdict.problem.find("tiny.json"), std::string::npos) << verdict.problem;
  EXPECT_NE(verdict.problem.find("no longer wins"), std::string::npos) << verdict.problem;
}

// A run rolled with the on-screen button, as on a phone, is recorded as the control it holds.
TEST(UserLevelSession, ATouchRunIsRecordedAndStillWins) {
  LevelFile level = TinyLevel();
  {
    HeadlessGame game;
    ASSERT_TRUE(game.LoadScene("Scenes/Main"));
    auto* player = game.scene().Service<IUserLevelPlayer>();
    std::string error;
    ASSERT_TRUE(player->Play(level, error)) << error;
    game.Step(2);
    FixedButton* right = nullptr;
    for (FixedButton* button : game.scene().FindAll<FixedButton>())
      if (button->control() == "right") right = button;
    ASSERT_NE(right, nullptr);
    right->TouchDown();
    for (int frame = 0; frame < 60 * 30 && !player->WinningRun(); ++frame) game.Step();
    level.proof = player->WinningRun();
  }
  ASSERT_TRUE(level.proof.has_value());
  ProofVerdict verdict = CheckLevelProof(level);
  EXPECT_TRUE(verdict.wins) << verdict.problem;
}

// A window's frames are uneven and start the level part way to a fixed step; the run keeps
// their times and where the steps stood, and replays from a fresh start as it went.
TEST(UserLevelSession, ARunOfUnevenFramesReplaysAsItWent) {
  LevelFile level = TinyLevel();
  {
    HeadlessGame game;
    ASSERT_TRUE(game.LoadScene("Scenes/Main"));
    auto* player = game.scene().Service<IUserLevelPlayer>();
    const double frames[] = {1.0 / 47, 1.0 / 75, 1.0 / 60, 1.0 / 33};
    for (int i = 0; i < 7; ++i) game.engine().Frame(frames[i % 4]);
    std::string error;
    ASSERT_TRUE(player->Play(level, error)) << error;
    for (int i = 0; i < 60 * 30 && !player->WinningRun(); ++i) {
      game.engine().input().BeginFrame();
      // Rolling right in bursts, so the timing of each press matters.
      game.engine().input().SetControlOverride("right", (i / 20) % 3 != 2);
      game.engine().Frame(frames[i % 4]);
    }
    level.proof = player->WinningRun();
  }
  ASSERT_TRUE(level.proof.has_value());
  ProofVerdict verdict = CheckLevelProof(level);
  EXPECT_TRUE(verdict.wins) << verdict.problem;
  EXPECT_NEAR(verdict.seconds, level.proof->seconds, 1e-6);
}

// Slow motion stretches a run's frames, not its game time: the check replays it at full speed.
TEST(UserLevelSession, ARunInSlowMotionStillWins) {
  LevelFile level = TinyLevel();
  {
    HeadlessGame game;
    ASSERT_TRUE(game.LoadScene("Scenes/Main"));
    AssistSettings::Speed().SetValue(50);
    level.proof = WinByRollingRight(game, level);
  }
  ASSERT_TRUE(level.proof.has_value());
  ASSERT_TRUE(level.proof->run.contains("frameTimes"));
  EXPECT_NEAR(level.proof->run["frameTimes"].back()[1].get<double>(), 0.5 / 60, 1e-9) << "frames of half the game time";
  ProofVerdict verdict = CheckLevelProof(level);
  EXPECT_TRUE(verdict.wins) << verdict.problem;
  EXPECT_NEAR(verdict.seconds, level.proof->seconds, 1e-6);
}

// A shipped level chosen from a menu while a player's level was played is not recorded as it.
TEST(UserLevelSession, AnotherLevelStartedEndsTheSession) {
  HeadlessGame game;
  ASSERT_TRUE(game.LoadScene("Scenes/Main"));
  auto* player = game.scene().Service<IUserLevelPlayer>();
  std::string error;
  ASSERT_TRUE(player->Play(TinyLevel(), error)) << error;
  game.Step(3);
  ASSERT_NE(player->Playing(), nullptr);
  Subscription start = StartLevelDirectly(game.scene(), 1);
  game.Hold("right");
  game.Step(3);
  EXPECT_EQ(player->Playing(), nullptr);
  EXPECT_FALSE(player->WinningRun().has_value());
}

}  // namespace
}  // namespace rb
