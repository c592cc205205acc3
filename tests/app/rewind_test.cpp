#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/rewind.h"
#include "app/run_recorder.h"
#include "app/runner.h"
#include "app/state_hash.h"
#include "ball/player.h"
#include "core/message_broker.h"
#include "flow/fixed_button.h"
#include "flow/game_data.h"
#include "flow/game_play_manager.h"
#include "platform/engine/engine.h"
#include "platform/input/input_system.h"
#include "platform/scene/scene.h"
#include "progress/assist_settings.h"
#include "progress/ball_data.h"
#include "progress/item.h"
#include "screens/popup_pause.h"
#include "services/ads_manager.h"

namespace rb {
namespace {

// What a frame ended with: the state hash per part, and what the player reads off the HUD.
struct Seen {
  StateHashes hashes;
  int health = 0, lives = 0, coins = 0;
  float ballX = 0;
};

// Level 4 rolled to the right from its start: three spikes take the ball's first life
// about 7.5 s in, and it comes back at the start.
class RewindRun : public ::testing::Test {
 protected:
  RewindRun() : runner(Line()) {}

  static CommandLine Line() {
    CommandLine cl;
    cl.headless = true;
    cl.level = 4;
    return cl;
  }

  void SetUp() override {
    ASSERT_TRUE(runner.Start());
    AssistSettings::Rewind().SetValue(true);
    Frames(5);
    input().SetControlOverride("right", true);
  }

  InputSystem& input() { return runner.engine().input(); }
  long LevelFrame() const { return runner.runRecorder().frames() - 1; }
  Player* Ball() {
    auto* manager = runner.engine().scene().FindFirst<GamePlayManager>();
    GameObject* ball = manager ? manager->ball() : nullptr;
    return ball ? ball->GetComponent<Player>() : nullptr;
  }
  Seen Look() {
    Seen s;
    s.hashes = HashSimulationState(runner.engine().scene());
    if (Player* p = Ball()) {
      s.health = p->ballData->health;
      s.lives = p->ballData->life;
      s.ballX = p->transform().position().x;
    }
    s.coins = GameData::Instance().CoinInMap().Value();
    return s;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      runner.HeadlessFrame();
      seen[LevelFrame()] = Look();
    }
  }
  // Plays on until the ball has lost a life; false when it never does.
  bool PlayUntilALifeIsLost() {
    for (int i = 0; i < 1200; ++i) {
      Frames(1);
      if (seen[LevelFrame()].lives < 2) return true;
    }
    return false;
  }
  // Holds the rewind until the view stands `frames` level frames back, then lets go.
  void RewindBy(long frames) {
    input().SetControlOverride(Rewind::kControl, true);
    runner.HeadlessFrame();  // the rewind starts where play stands
    for (long back = 0; back < frames; back += Rewind::kStepsPerFrame) runner.HeadlessFrame();
    input().SetControlOverride(Rewind::kControl, false);
    runner.HeadlessFrame();  // let go: the level plays again up to there
  }

  Runner runner;
  std::map<long, Seen> seen;  // by level frame, as first played
};

void ExpectSame(const Seen& now, const Seen& then, const std::string& what) {
  EXPECT_EQ(now.health, then.health) << what;
  EXPECT_EQ(now.lives, then.lives) << what;
  EXPECT_EQ(now.coins, then.coins) << what;
  EXPECT_EQ(now.ballX, then.ballX) << what;
  for (const auto& [part, hash] : then.hashes) {
    auto it = now.hashes.find(part);
    EXPECT_TRUE(it != now.hashes.end() && it->second == hash) << what << ": " << part << " differs";
  }
  EXPECT_EQ(now.hashes.size(), then.hashes.size()) << what;
}

TEST_F(RewindRun, ThreeSecondsAfterASpikeTookALifeEverythingIsAsItWasThen) {
  ASSERT_TRUE(PlayUntilALifeIsLost());
  const long lost = LevelFrame();
  RewindBy(180);
  const long at = LevelFrame();
  ASSERT_EQ(at, lost - 180) << "three seconds of 1/60 s frames back";
  const Seen& then = seen.at(at);
  EXPECT_EQ(then.lives, 2) << "the life was still there";
  EXPECT_LT(then.coins, seen.at(lost).coins) << "coins were collected in between";
  ExpectSame(Look(), then, "after the rewind");
  EXPECT_TRUE(runner.rewind()->lastMismatch().empty()) << runner.rewind()->lastMismatch();
  EXPECT_TRUE(GameData::Instance().Assisted);

  // Play goes on as if these had been the only inputs: the same right roll meets the
  // same spikes on the same frames.
  const std::map<long, Seen> first = seen;
  Frames(static_cast<int>(lost - at));
  for (long frame : {at + 1, at + 60, lost}) ExpectSame(seen.at(frame), first.at(frame), "frame " + std::to_string(frame));
}

// Played on the touch controls, the run is rewound as exactly as one played on keys.
TEST_F(RewindRun, ARunRolledByTouchRewindsAsExactly) {
  input().ClearControlOverride("right");
  Frames(1);
  GameObject* right = runner.engine().scene().Find("Main/Controls/Right");
  ASSERT_TRUE(right);
  right->GetComponent<FixedButton>()->TouchDown();
  ASSERT_TRUE(PlayUntilALifeIsLost());
  const long lost = LevelFrame();
  RewindBy(180);
  ASSERT_EQ(LevelFrame(), lost - 180);
  ExpectSame(Look(), seen.at(lost - 180), "after the rewind");
  EXPECT_TRUE(runner.rewind()->lastMismatch().empty()) << runner.rewind()->lastMismatch();
}

// The stocks a rewind crosses are the level's (a pickup taken again must not give a second
// life); the coin balance is not, and nothing is reported twice. A video's reward is kept:
// a run with a video in it is not rewound.
TEST_F(RewindRun, StocksFollowTheLevelTheWalletStaysAndAVideoEndsTheRewind) {
  Frames(120);
  auto life = GameData::Instance().Life();
  ASSERT_TRUE(life);
  const int stock = life->Amount().Value();
  life->Amount().SetValue(stock + 1);  // as a pickup in the level gives it
  GameData::Instance().Coin().SetValue(GameData::Instance().Coin().Value() + 50);
  const int coins = GameData::Instance().Coin().Value();
  Frames(60);
  RewindBy(90);
  ASSERT_EQ(runner.rewind()->replays(), 1);
  EXPECT_EQ(life->Amount().Value(), stock);
  EXPECT_EQ(runner.engine().store().GetInt(life->AmountKey(), -1), stock);
  EXPECT_EQ(GameData::Instance().Coin().Value(), coins);
  int starts = 0;
  const auto report = runner.Report();
  for (const auto& event : report["analytics"])
    if (event["name"] == "level_start") ++starts;
  EXPECT_EQ(starts, 1);

  AdsManager::Instance().ShowRewardedVideo([](bool) {});
  Frames(60);
  RewindBy(30);
  EXPECT_EQ(runner.rewind()->replays(), 1) << "no rewind after a video";
}

// Paused while held (a click on the pause button), the run goes back all the same and
// stays paused.
TEST_F(RewindRun, APauseWhileHeldRewindsAndStaysPaused) {
  Frames(240);
  const long from = LevelFrame();
  input().SetControlOverride(Rewind::kControl, true);
  for (int i = 0; i < 31; ++i) runner.HeadlessFrame();
  MessageBroker::Default().Publish(PopupPause::Message{});
  runner.HeadlessFrame();
  EXPECT_EQ(runner.rewind()->replays(), 1);
  EXPECT_EQ(LevelFrame(), from - 60);
  ExpectSame(Look(), seen.at(from - 60), "paused");
  EXPECT_EQ(GameData::Instance().CurrentScreen.Value(), TypeScreen::pause);
  EXPECT_EQ(runner.engine().scene().time().timeScale, 0);
  input().SetControlOverride(Rewind::kControl, false);
}

// Off, the control does nothing; a rewind reaches no further back than ten seconds, and no
// further than the level's start.
TEST_F(RewindRun, ReachesBackTenSecondsAtMostAndOnlyWithTheAssistOn) {
  AssistSettings::Rewind().SetValue(false);
  Frames(60);
  const long before = LevelFrame();
  RewindBy(30);
  EXPECT_EQ(runner.rewind()->replays(), 0);
  EXPECT_EQ(LevelFrame(), before + 17) << "the frames held played on";
  AssistSettings::Rewind().SetValue(true);
  RewindBy(400);
  EXPECT_LE(LevelFrame(), 1) << "back to the level's start, not before";
  Frames(700);
  const long from = LevelFrame();
  RewindBy(900);
  EXPECT_EQ(LevelFrame(), from - 599) << "ten seconds of frames are kept";
}

// Levels whose solutions move doors, platforms, carts and enemies, and fire cannons: three
// seconds back from late in the run, every body and counter is as it was then.
TEST(RewindSolutions, EveryMovedElementIsAsItWasThreeSecondsEarlier) {
  for (int level : {27, 33, 40}) {
    CommandLine cl;
    cl.headless = true;
    cl.level = level;
    cl.replayFile = std::string(RB_CONTENT_DIR) + "/Solutions/map_" + std::to_string(level) + ".json";
    Runner runner(cl);
    ASSERT_TRUE(runner.Start()) << level;
    AssistSettings::Rewind().SetValue(true);
    std::map<long, StateHashes> played;
    for (int i = 0; i < 900; ++i) {
      runner.HeadlessFrame();
      played[runner.runRecorder().frames() - 1] = HashSimulationState(runner.engine().scene());
    }
    InputSystem& input = runner.engine().input();
    input.SetControlOverride(Rewind::kControl, true);
    for (int i = 0; i <= 90; ++i) runner.HeadlessFrame();
    input.SetControlOverride(Rewind::kControl, false);
    runner.HeadlessFrame();
    const long at = runner.runRecorder().frames() - 1;
    EXPECT_EQ(at, played.rbegin()->first - 180) << level;
    EXPECT_EQ(HashSimulationState(runner.engine().scene()), played.at(at)) << "level " << level;
  }
}

}  // namespace
}  // namespace rb
