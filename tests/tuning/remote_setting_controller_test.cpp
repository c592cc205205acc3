/*
 * Checks what happens to ball tuning fetched over HTTP: applied, throttled, timed out, refused or
 * never asked for. Each test points a TuningGame at a ConfigServer, creates the controller, steps
 * frames until the fetch ends, then looks at the log, at GameData's PlayerSetting and at the speed
 * limits of spawned balls. The order in which a ball and the controller are created matters,
 * because a ball keeps the limits it was spawned with.
 */
#include <gtest/gtest.h>
#include <thread>

#include "ball/ball_game.h"
#include "platform/base/settings.h"
#include "support/config_server.h"
#include "tuning/register_tuning_components.h"
#include "tuning/remote_setting_controller.h"

namespace rb {
namespace {

// The ball test scene with the remote tuning pointed at url.
struct TuningGame : FreshInstallGame {
  // The settings are written before the scene loads and before any controller exists. The 3600
  // second interval makes a second fetch in the same test come too early, and the 0.3 second
  // timeout keeps the hanging case short.
  explicit TuningGame(const std::string& url, double interval = 3600) : FreshInstallGame(Options()) {
    auto& settings = game.engine().settings();
    settings.Set("remoteConfig.url", url);
    settings.Set("remoteConfig.timeoutSeconds", 0.3);
    settings.Set("remoteConfig.minimumFetchIntervalSeconds", interval);
    game.LoadScene("Scenes/ball_test");
  }
  // Evaluated as the base constructor's argument, so the tuning components are registered before
  // the game is built. The tuning fixtures go in front of the other content roots.
  static HeadlessGame::Options Options() {
    HeadlessGame::Options options = BallGame::Options();
    RegisterTuningComponents();
    options.contentRoots.insert(options.contentRoots.begin(), HeadlessGame::FixturesDir() / "tuning");
    return options;
  }
  Player& SpawnBall(float x = 0) {
    GameObject* ball = game.Instantiate("Ball", {x, 0.5f, 0});
    game.Step(10);
    return *ball->GetComponent<Player>();
  }
  // The first call instantiates the controller, and later calls return that same one. A test that
  // needs a ball from before the fetch must spawn it before calling this.
  RemoteSettingController& Controller() {
    if (!controller) controller = game.Instantiate("RemoteTuning")->GetComponent<RemoteSettingController>();
    return *controller;
  }
  // Frames go on while the worker fetches, as in play.
  void StepUntilFetched() {
    // Stepping alone takes little real time, so the sleep gives the worker time to finish. 600
    // rounds of 2 ms last at least 1.2 s, well past the 0.3 s timeout, and the bound stops a stuck
    // fetch from hanging the test.
    for (int i = 0; i < 600 && Controller().client()->fetching(); ++i) {
      game.Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // One more frame after the fetch ends, so that work left to the main loop is done before the
    // test looks.
    game.Step();
  }
  RemoteSettingController* controller = nullptr;
  testing::LogCapture log;
};

TEST(RemoteTuning, AFetchedTuningCapsTheNextBallWhileTheRunningOneKeepsItsValues) {
  ConfigServer server;
  server.Serve(R"({"PlayerConfig": "{\"_maxSpeedX\": 7}"})");
  TuningGame g(server.Url());
  Player& running = g.SpawnBall(0);
  g.Controller();
  g.StepUntilFetched();
  EXPECT_EQ(g.log.Count("Complete Load FetchDataAsync - task: RanToCompletion"), 1);
  EXPECT_EQ(g.log.Count("Complete Load ======Fetch success="), 1);
  EXPECT_EQ(g.log.Count("=======complete"), 1);
  EXPECT_FLOAT_EQ(running.maxSpeedX(), 5);

  // Spawned 20 units along, away from the first ball, and after the fetch, so it takes the fetched
  // 7 where the running ball has 5.
  Player& next = g.SpawnBall(20);
  EXPECT_FLOAT_EQ(next.maxSpeedX(), 7);
  EXPECT_FLOAT_EQ(next.maxSpeedY(), 5.5f) << "a key the document leaves out keeps the template's value";
  g.game.Hold("right");
  // Two seconds of holding right bring the ball up to its cap, which shows that the limit acts on
  // the body's real speed and is not just stored.
  g.game.StepSeconds(2);
  EXPECT_NEAR(next.body()->velocity().x, 7, 1e-3f);
  EXPECT_FLOAT_EQ(running.maxSpeedX(), 5);
}

TEST(RemoteTuning, AThrottledFetchLogsItsEndAndChangesNothing) {
  ConfigServer server;
  server.Serve(R"({"PlayerConfig": "{\"_maxSpeedX\": 7}"})");
  TuningGame g(server.Url());
  g.Controller();
  g.StepUntilFetched();
  auto first = GameData::Instance().PlayerSetting;
  // The server now offers 9, so a second fetch that got through would show up in both
  // PlayerSetting and the next ball's limit.
  server.Serve(R"({"PlayerConfig": "{\"_maxSpeedX\": 9}"})");
  g.Controller().FetchDataAsync();
  g.StepUntilFetched();
  EXPECT_TRUE(g.log.Has("======Fetch throttled until 20")) << g.log.Text(LogLevel::Log);
  EXPECT_EQ(g.log.Count("=======fault"), 1);
  EXPECT_EQ(GameData::Instance().PlayerSetting, first);
  EXPECT_FLOAT_EQ(g.SpawnBall().maxSpeedX(), 7);
}

TEST(RemoteTuning, AHangingServerTimesOutWhileTheGamePlaysOn) {
  ConfigServer server;
  server.hang = true;
  TuningGame g(server.Url());
  Player& ball = g.SpawnBall();
  g.Controller();
  // Held before the wait begins, so the speed checked below is gained in the frames stepped during
  // the fetch.
  g.game.Hold("right");
  g.StepUntilFetched();
  EXPECT_EQ(g.log.Count("======Fetch failed for unknown reason"), 1);
  EXPECT_TRUE(g.log.Has("remote settings: GET " + server.Url() + " failed")) << g.log.Text(LogLevel::Error);
  EXPECT_GT(ball.body()->velocity().x, 1) << "the ball rolled while the fetch hung";
  EXPECT_FALSE(GameData::Instance().PlayerSetting);
}

TEST(RemoteTuning, InvalidOrInsaneTuningIsRefusedWithItsReason) {
  struct Case {
    const char* document;
    const char* reason;
  };
  // The tuning is JSON inside a JSON string, so either layer can be broken: the first case has a
  // sound outer document around a cut-off inner one, while the last fails at the outer layer. The
  // others parse but hold a bad value, a wrong type or an unknown key.
  for (Case c : {Case{R"({"PlayerConfig": "{\"_maxSpeedX\": "})", "not valid JSON"},
                 Case{R"({"PlayerConfig": "{\"mass\": -1}"})", "mass = -1"},
                 Case{R"({"PlayerConfig": "{\"_maxSpeedX\": 5000}"})", "_maxSpeedX = 5000"},
                 Case{R"({"PlayerConfig": "{\"_maxSpeedX\": \"fast\"}"})", "_maxSpeedX"},
                 Case{R"({"PlayerConfig": "{\"_speed\": 3}"})", "_speed"},
                 Case{"not json at all", "not valid JSON"}}) {
    // A new server and game for each case keep the fetch interval of one from throttling the next,
    // and let the log count be exactly 1.
    ConfigServer server;
    server.Serve(c.document);
    TuningGame g(server.Url());
    g.Controller();
    g.StepUntilFetched();
    EXPECT_EQ(g.log.Count("======Fetch failed for unknown reason"), 1) << c.document;
    EXPECT_TRUE(g.log.Has(c.reason)) << c.document << "\n" << g.log.Text(LogLevel::Error);
    EXPECT_FALSE(GameData::Instance().PlayerSetting) << c.document;
    EXPECT_FLOAT_EQ(g.SpawnBall().maxSpeedX(), 5) << c.document;
  }
}

TEST(RemoteTuning, NoUrlMeansNoFetchAndNoError) {
  TuningGame g("");
  g.Controller();
  g.game.Step(5);
  EXPECT_FALSE(g.log.Has("FetchDataAsync"));
  EXPECT_EQ(g.log.Text(LogLevel::Error), "");
  EXPECT_FALSE(GameData::Instance().PlayerSetting);
}

}  // namespace
}  // namespace rb
