/*
 * Drives the rewarded video flow of AdsManager inside a headless game, from the availability
 * setting to the answer the caller gets. A typical test calls Initialize, opens a video with Show,
 * steps time, clicks Close or Skip by path, then checks the recorded answers, log lines and time
 * scale. AdsManager is a process-wide singleton, so the fixture resets it around each test and
 * binds the test's own scene before anything else uses it. A second fixture adds a footage source
 * to the scene, and one plain test checks the parser of the availability setting alone.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/base/log.h"
#include "platform/base/settings.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "services/ads_manager.h"
#include "services/i_video_footage_source.h"
#include "services/local_video_provider.h"
#include "services/register_service_components.h"
#include "services/rewarded_video_overlay.h"
#include "services/video_footage_player.h"
#include "support/headless_game.h"

namespace rb {
namespace {

// The log sink writes into `lines`. Members are destroyed in reverse order, so `_logs` stays
// declared last and goes before the vector it fills.
class AdsManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterServiceComponents();
    AdsManager::ResetForTests();
    _logs = Log::AddCaptureSink([this](LogLevel, std::string_view line) { lines.emplace_back(line); });
    ads().BindScene(&game.scene());
  }
  void TearDown() override { AdsManager::ResetForTests(); }

  AdsManager& ads() { return AdsManager::Instance(); }
  double timeScale() { return game.scene().time().timeScale; }
  // Null when no video is on screen, which the tests use to prove that an overlay is gone or never
  // opened.
  RewardedVideoOverlay* overlay() { return game.scene().FindFirst<RewardedVideoOverlay>(); }
  // Matches a substring in lines of every log level, collected since the start of the test or the
  // last lines.clear().
  bool Logged(const std::string& text) const {
    for (auto& line : lines)
      if (line.find(text) != std::string::npos) return true;
    return false;
  }
  // Shows a video and records every answer together with the time scale it ran under.
  void Show() {
    ads().ShowRewardedVideo([this](bool rewarded) {
      answers.push_back(rewarded);
      scalesDuringCallback.push_back(timeScale());
    });
  }

  HeadlessGame game;
  std::vector<std::string> lines;
  std::vector<bool> answers;
  std::vector<double> scalesDuringCallback;
  Subscription _logs;
};

TEST_F(AdsManagerTest, WatchedToTheEndAnswersTrueOnceAfterTheRealTimeCloseDelay) {
  ads().Initialize();
  ASSERT_TRUE(ads().IsReadyRewardVideo());
  Show();
  ASSERT_NE(overlay(), nullptr);
  EXPECT_EQ(timeScale(), 0);
  EXPECT_FALSE(game.Click("RewardedVideo/Close")) << "no close button before the end";

  game.StepSeconds(5);  // the whole video, in real time while the game clock stands still
  EXPECT_TRUE(overlay()->finished());
  EXPECT_FALSE(game.Click("RewardedVideo/Skip")) << "no skip button after the end";
  EXPECT_TRUE(answers.empty()) << "no answer before the close";
  ASSERT_TRUE(game.Click("RewardedVideo/Close"));

  game.Step(5);  // 0.083 s
  EXPECT_TRUE(answers.empty());
  EXPECT_EQ(timeScale(), 0);
  game.Step(1);  // 0.1 s after the close
  ASSERT_EQ(answers, std::vector<bool>{true});
  // The answer arrives while the clock still stands; the scale returns to 1 only afterwards. A
  // caller that reads the time scale inside its callback therefore sees 0.
  EXPECT_EQ(scalesDuringCallback, std::vector<double>{0});
  EXPECT_EQ(timeScale(), 1);
  // One more second would bring out a repeated answer or an overlay that stayed behind.
  game.StepSeconds(1);
  EXPECT_EQ(answers.size(), 1u);
  EXPECT_EQ(overlay(), nullptr);
}

TEST_F(AdsManagerTest, SkippedVideoAnswersFalseAndRestoresTheClock) {
  ads().Initialize();
  Show();
  game.StepSeconds(2);
  ASSERT_TRUE(game.Click("RewardedVideo/Skip"));
  game.StepSeconds(0.1);
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_EQ(scalesDuringCallback, std::vector<double>{0});
  EXPECT_EQ(timeScale(), 1);
}

// Log lines pile up over both rounds, so each event must appear exactly twice. Handlers attached
// again for the second video would push the counts above 2.
TEST_F(AdsManagerTest, TwoVideosInARowAnswerOnceEachAndHandleEachEventOnce) {
  ads().Initialize();
  for (int i = 0; i < 2; ++i) {
    Show();
    game.StepSeconds(5);
    ASSERT_TRUE(game.Click("RewardedVideo/Close"));
    game.StepSeconds(0.2);
  }
  EXPECT_EQ(answers, (std::vector<bool>{true, true}));
  int opened = 0, rewarded = 0;
  for (auto& line : lines) {
    opened += line.find("RewardedVideoAdOpenedEvent") != std::string::npos;
    rewarded += line.find("RewardedVideoAdRewardedEvent") != std::string::npos;
  }
  EXPECT_EQ(opened, 2);
  EXPECT_EQ(rewarded, 2);
}

TEST_F(AdsManagerTest, NothingReadyMeansNoVideoAndNoAnswer) {
  // Before start-up there are no providers.
  EXPECT_FALSE(ads().IsReadyRewardVideo());
  Show();
  EXPECT_TRUE(Logged("Show VIDEO is NULL"));

  ads().Initialize();
  // The setting changes after Initialize, and the next readiness check must already follow it.
  game.engine().settings().Set("ads.availability", "never");
  // The first half logged the same message; without clearing, the check below would pass on that
  // old line.
  lines.clear();
  EXPECT_FALSE(ads().IsReadyRewardVideo());
  Show();
  EXPECT_TRUE(Logged("Show VIDEO is NULL"));
  EXPECT_EQ(overlay(), nullptr);
  game.StepSeconds(1);
  EXPECT_TRUE(answers.empty());
  EXPECT_EQ(timeScale(), 1);
}

// The second request is dropped: its callback is never called, and the first caller still gets its
// own answer.
TEST_F(AdsManagerTest, ASecondRequestWhileAVideoIsOpenDoesNotStealTheFirstAnswer) {
  ads().Initialize();
  Show();
  bool secondAnswered = false;
  EXPECT_FALSE(ads().IsReadyRewardVideo());
  ads().ShowRewardedVideo([&](bool) { secondAnswered = true; });
  game.StepSeconds(5);
  ASSERT_TRUE(game.Click("RewardedVideo/Close"));
  game.StepSeconds(0.2);
  EXPECT_EQ(answers, std::vector<bool>{true});
  EXPECT_FALSE(secondAnswered);
}

// Destroying the overlay counts as closing without a reward. If no answer came, the caller would
// wait forever and the game clock would stay at 0.
TEST_F(AdsManagerTest, AnOverlayTornDownMidVideoStillAnswersFalse) {
  ads().Initialize();
  Show();
  game.StepSeconds(1);
  game.scene().Destroy(overlay()->gameObject());
  game.StepSeconds(0.2);
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_EQ(timeScale(), 1);
  EXPECT_TRUE(ads().IsReadyRewardVideo()) << "the next video loads";
}

TEST_F(AdsManagerTest, FillRateDecidesEachLoadWithTheSeededGenerator) {
  game.engine().settings().Set("ads.availability", "fill:0");
  ads().Initialize();
  EXPECT_FALSE(ads().IsReadyRewardVideo());

  game.engine().settings().Set("ads.availability", "fill:1");
  EXPECT_TRUE(ads().IsReadyRewardVideo()) << "a failed load is retried when no video is ready";

  // About half of the checks find a video at fill 0.5; each check after a miss reloads.
  game.engine().settings().Set("ads.availability", "fill:0.5");
  int ready = 0;
  for (int i = 0; i < 200; ++i) {
    if (!ads().IsReadyRewardVideo()) continue;
    ++ready;
    Show();
    game.StepSeconds(0.1);
    ASSERT_TRUE(game.Click("RewardedVideo/Skip"));
    // Longer than the 0.1 s close delay, so the answer is in and the video closed before the next
    // readiness check.
    game.StepSeconds(0.2);
  }
  // Out of 200 checks the limits accept shares between 60 % and 90 %. Loads without any retry
  // would succeed about 100 times and fail the lower limit.
  EXPECT_GT(ready, 120);  // a miss retries the load once: 1 - 0.5 * 0.5 = 75 %
  EXPECT_LT(ready, 180);
  // Each video shown gives one answer, and a check that found none adds nothing.
  EXPECT_EQ(answers.size(), static_cast<std::size_t>(ready));
}

// Hands the overlay whatever footage a test names.
struct FixedFootage : IVideoFootageSource {
  VideoFootage footage;
  // Counts the requests, so a test can prove that one video asks for footage once.
  int asked = 0;
  std::optional<VideoFootage> NextFootage() override {
    ++asked;
    return footage;
  }
};

class VideoFootageTest : public AdsManagerTest {
 protected:
  void TearDown() override {
    // The scene was given a plain pointer to `source`. As a member of the derived class, `source`
    // is destroyed before the base's `game`, so the pointer is withdrawn while both still exist.
    game.scene().SetService<IVideoFootageSource>(nullptr);
    AdsManagerTest::TearDown();
  }
  // Shows a video with `footage` from the scene's source; its player, or null.
  VideoFootagePlayer* ShowWith(VideoFootage footage) {
    source.footage = std::move(footage);
    // The source has to be in place before Show, because the player is looked up right after the
    // video opens. Initialize is called here too, so tests using this helper don't call it
    // themselves.
    game.scene().SetService<IVideoFootageSource>(&source);
    ads().Initialize();
    Show();
    return game.scene().FindFirst<VideoFootagePlayer>();
  }
  FixedFootage source;
};

// The footage plays in real time while the game clock stands still, and the
// video still reports open, start, end, reward and close in that order.
TEST_F(VideoFootageTest, FootageRollsInRealTimeAndTheEventsKeepTheirOrder) {
  VideoFootagePlayer* footage = ShowWith({"Ads/Footage/map_3", "Sprites/Balls/Main_ball_05", "Panda in level 3"});
  ASSERT_NE(footage, nullptr);
  EXPECT_EQ(source.asked, 1);
  ASSERT_TRUE(footage->playing());
  auto* ball = game.scene().Find("RewardedVideo/Screen/Viewport/Ball");
  ASSERT_NE(ball, nullptr);
  // Kept as a copy, because the component's own position changes while the ball rolls.
  Vec2 start = ball->GetComponent<RectTransform>()->anchoredPosition;
  game.StepSeconds(2);
  // Two seconds at that rate make about 60 frames, so 40 leaves room for a late start. Footage
  // tied to the stopped game clock would not advance at all.
  EXPECT_GT(footage->frame(), 40u) << "two seconds at 30 frames a second";
  EXPECT_NE(ball->GetComponent<RectTransform>()->anchoredPosition.x, start.x) << "the ball rolls on screen";
  // With the two seconds above this makes 5 s, the full length, after which Close can be clicked.
  game.StepSeconds(3);
  ASSERT_TRUE(game.Click("RewardedVideo/Close"));
  game.StepSeconds(0.2);
  EXPECT_EQ(answers, std::vector<bool>{true});

  const std::vector<std::string> expected = {"RewardedVideoAdOpenedEvent", "RewardedVideoAdStartedEvent",
                                             "RewardedVideoAdEndedEvent", "RewardedVideoAdRewardedEvent",
                                             "RewardedVideoAdClosedEvent"};
  std::vector<std::string> order;
  // Walking the log on the outside keeps the order in which events were reported. Only lines that
  // begin with an event name count, and a repeated event would add an entry and break the
  // comparison.
  for (auto& line : lines)
    for (const std::string& event : expected)
      if (line.rfind(event, 0) == 0) order.push_back(event);
  EXPECT_EQ(order, expected);
}

// A footage record that is missing or broken is named in the log, and the
// overlay's own footage plays instead; the video goes on either way.
TEST_F(VideoFootageTest, BrokenFootageIsReportedAndTheFallbackPlays) {
  VideoFootagePlayer* footage = ShowWith({"Ads/Footage/no_such_run", "Sprites/Balls/Main_ball_05", ""});
  ASSERT_NE(footage, nullptr);
  EXPECT_TRUE(Logged("Ads/Footage/no_such_run")) << "the bad record is named";
  EXPECT_TRUE(footage->playing()) << "the fallback footage plays";
  ASSERT_TRUE(game.Click("RewardedVideo/Skip"));
  game.StepSeconds(0.2);
  EXPECT_EQ(answers, std::vector<bool>{false});
}

TEST(LocalVideoProvider, ReadsTheAvailabilitySetting) {
  using Mode = LocalVideoProvider::Availability::Mode;
  struct Case {
    const char* text;
    bool valid;
    Mode mode;
    double rate;
  };
  // Both ends of the range, 0 and 1, are accepted, while 1.5 and -0.1 are refused rather than
  // clamped. Modes without a rate report 1. In rows marked invalid the mode and rate are only
  // fillers, since the loop moves on before comparing them.
  for (const Case& c : {Case{"always", true, Mode::Always, 1}, Case{"never", true, Mode::Never, 1},
                        Case{"fill:0.25", true, Mode::Fill, 0.25}, Case{"fill:0", true, Mode::Fill, 0},
                        Case{"fill:1", true, Mode::Fill, 1}, Case{"fill:", false, Mode::Always, 1},
                        Case{"fill:1.5", false, Mode::Always, 1}, Case{"fill:-0.1", false, Mode::Always, 1},
                        Case{"fill:half", false, Mode::Always, 1}, Case{"sometimes", false, Mode::Always, 1},
                        Case{"", false, Mode::Always, 1}}) {
    auto parsed = LocalVideoProvider::ParseAvailability(c.text);
    ASSERT_EQ(parsed.has_value(), c.valid) << c.text;
    if (!parsed) continue;
    EXPECT_EQ(parsed->mode, c.mode) << c.text;
    EXPECT_DOUBLE_EQ(parsed->fillRate, c.rate) << c.text;
  }
}

// An unknown word behaves like "always", and the log names the setting at fault.
TEST_F(AdsManagerTest, AMalformedAvailabilityIsReportedAndVideosStayOn) {
  game.engine().settings().Set("ads.availability", "sometimes");
  ads().Initialize();
  EXPECT_TRUE(ads().IsReadyRewardVideo());
  EXPECT_TRUE(Logged("ads.availability"));
}

TEST_F(AdsManagerTest, TheApplicationKeyIsASettingAndNeverLogged) {
  game.engine().settings().Set("ads.availability", "fill:0");
  ads().Initialize();
  EXPECT_FALSE(ads().IsReadyRewardVideo());  // re-initialises with the default key
  for (auto& line : lines) EXPECT_EQ(line.find("4d07fc2e3"), std::string::npos) << line;

  AdsManager::ResetForTests();
  AdsManager::Instance().BindScene(&game.scene());
  // Loads can't fail by chance from here on, so availability does not explain the false answer
  // below.
  game.engine().settings().Set("ads.availability", "always");
  game.engine().settings().Set("ads.appKey", "");
  lines.clear();
  ads().Initialize();
  EXPECT_FALSE(ads().IsReadyRewardVideo()) << "no key, no videos";
  EXPECT_TRUE(Logged("ads.appKey is empty"));
}

}  // namespace
}  // namespace rb
