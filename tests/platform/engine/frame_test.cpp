/*
 * Runs the whole engine without a window and checks the frame: the order of its phases, how the
 * game clock feeds fixed steps, and that equal input gives equal state. Step(n) advances n frames
 * of 1/60 s, while a fixed step is 0.02 s, so the counts below follow from those two lengths. The
 * last test draws offscreen and reads pixels back.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/input/input_system.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/render_device.h"
#include "platform/tween/tween_engine.h"
#include "platform/tween/value_tweens.h"
#include "support/headless_game.h"

namespace rb {
namespace {

// Writes the name of each phase to a shared list as the engine calls it.
class FrameRecorder : public Component {
 public:
  // Must be set before the first Step, as the callbacks use it unchecked.
  std::vector<std::string>* log = nullptr;

 protected:
  void Start() override {
    // One frame long, so the timer fires in step with the frames and shows where timers fall among
    // the phases.
    bag() += scene().gameTimers().Every(1.0 / 60.0, [this] { log->push_back("timer"); });
  }
  void FixedUpdate() override { log->push_back("fixed"); }
  void Update() override { log->push_back("update"); }
  void LateUpdate() override { log->push_back("late"); }
};

TEST(EngineFrame, PhasesRunInOrderWithFiveFixedStepsPerSixFrames) {
  HeadlessGame game;
  std::vector<std::string> log;
  auto& recorder = game.scene().CreateObject("R").AddComponent<FrameRecorder>();
  recorder.log = &log;
  game.Step(1);
  // Timers run after Update and before LateUpdate.
  EXPECT_EQ(log, (std::vector<std::string>{"update", "timer", "late"})) << "1/60 s is less than one fixed step";
  log.clear();
  game.Step(5);
  // The first frame banked 1/60 s without a step. Five more bring the total to 0.1 s, which is
  // five steps of 0.02 s.
  EXPECT_EQ(std::count(log.begin(), log.end(), "fixed"), 5) << "six frames of 1/60 s hold five steps of 0.02 s";
  EXPECT_EQ(std::count(log.begin(), log.end(), "update"), 5);
}

TEST(EngineFrame, TimeScaleZeroFreezesGameClockPhysicsAndTweensButNotRealClock) {
  HeadlessGame game;
  auto& ball = game.scene().CreateObject("Ball");
  auto& body = ball.AddComponent<Rigidbody2D>();
  (void)body;
  int gameTicks = 0, realTicks = 0;
  float tweened = 0;
  auto g = game.scene().gameTimers().Every(0.1, [&] { ++gameTicks; });
  auto r = game.scene().realTimers().Every(0.1, [&] { ++realTicks; });
  DoValue(game.engine().tweens(), 0.0f, 1.0f, 1.0, [&](float v) { tweened = v; });
  // 0.1 s in, the one-second tween is still under way, so a freeze can be told from a finished
  // tween.
  game.Step(6);
  Vec3 before = ball.transform().position();
  int gameBefore = gameTicks;
  float tweenBefore = tweened;
  game.scene().time().timeScale = 0;
  game.Step(60);
  EXPECT_EQ(ball.transform().position(), before);
  EXPECT_EQ(gameTicks, gameBefore);
  EXPECT_EQ(tweened, tweenBefore);
  // The real timer has seen 66 frames, 1.1 s, so ten ticks leave room for rounding.
  EXPECT_GE(realTicks, 10);
  game.scene().time().timeScale = 1;
  game.Step(6);
  EXPECT_LT(ball.transform().position().y, before.y) << "the body falls again once time runs";
}

// Slow motion scales the game clock, not the step: at half speed a game second still
// holds 50 steps of 0.02 s, and a pause over it (timeScale 0, then 1) keeps the speed.
TEST(EngineFrame, GameSpeedScalesTheGameClockOverTheSameStepsPerGameSecond) {
  HeadlessGame game;
  std::vector<std::string> log;
  game.scene().CreateObject("R").AddComponent<FrameRecorder>().log = &log;
  for (double speed : {1.0, 0.75, 0.5}) {
    SCOPED_TRACE(speed);
    log.clear();
    Time& t = game.scene().time();
    t.speed = speed;
    double gameStart = t.time, realStart = t.unscaledTime, fixedStart = t.fixedTime;
    // At half speed these 4 s hold 2 game seconds, so about 100 steps.
    game.Step(240);  // four seconds of the frame clock
    double gameSeconds = t.time - gameStart;
    EXPECT_NEAR(t.unscaledTime - realStart, 4.0, 1e-9);
    EXPECT_NEAR(gameSeconds, 4.0 * speed, 1e-9);
    auto steps = std::count(log.begin(), log.end(), "fixed");
    // A step may fall just outside the window. Over the shortest run, 2 game seconds, one step off
    // is 0.5 per second, exactly the tolerance.
    EXPECT_NEAR(static_cast<double>(steps) / gameSeconds, 50.0, 0.5);
    // The fixed clock moves in whole steps, so it can differ from the game clock by up to one.
    EXPECT_NEAR(t.fixedTime - fixedStart, gameSeconds, t.fixedDeltaTime);
  }
  Time& t = game.scene().time();
  t.timeScale = 0;
  double frozen = t.time;
  game.Step(30);
  EXPECT_EQ(t.time, frozen) << "a pause stops the slowed clock";
  t.timeScale = 1;
  game.Step(60);
  // The speed is still 0.5 from the last round, so 60 frames add half a second.
  EXPECT_NEAR(t.time - frozen, 0.5, 1e-9) << "a resume returns to half speed, not to full";
}

// Plays a fixed script in a fresh game: right is held throughout, jump for 10 of the 220 frames.
// It returns five floats per body, in the order FindAll gives them, so that order has to repeat
// too.
std::vector<float> RunSandbox() {
  HeadlessGame game;
  EXPECT_TRUE(game.LoadScene("Scenes/Sandbox"));
  game.Hold("right");
  game.Step(90);
  game.Hold("jump");
  game.Step(10);
  game.Release("jump");
  game.Step(120);
  std::vector<float> state;
  for (auto* body : game.scene().FindAll<Rigidbody2D>()) {
    Vec3 p = body->transform().position();
    state.insert(state.end(), {p.x, p.y, body->velocity().x, body->velocity().y, body->angularVelocity()});
  }
  return state;
}

TEST(EngineFrame, SameInputGivesTheSameStateBitForBit) {
  auto a = RunSandbox();
  auto b = RunSandbox();
  // Two empty results would compare equal and prove nothing.
  ASSERT_FALSE(a.empty());
  ASSERT_EQ(a.size(), b.size());
  // Comparing bytes is stricter than comparing floats, as it also tells 0 from -0.
  EXPECT_EQ(std::memcmp(a.data(), b.data(), a.size() * sizeof(float)), 0);
}

TEST(EngineRender, OffscreenFrameShowsTheSceneColours) {
  HeadlessGame::Options options;
  // Options are read when the game is constructed, so this is set first.
  options.offscreen = true;
  HeadlessGame game(options);
  ASSERT_TRUE(game.LoadScene("Scenes/Sandbox"));
  game.Step(2);
  game.engine().Render(false);  // the offscreen device draws only when asked
  RenderDevice& device = game.engine().renderDevice();
  Color sky = device.ReadPixel(10, 10);
  // The tolerance of 0.02 is about five of 255 colour levels.
  EXPECT_NEAR(sky.r, 0x8f / 255.0f, 0.02f);
  EXPECT_NEAR(sky.b, 0xf4 / 255.0f, 0.02f);
  // Rows count down from the top, so 700 lies near the bottom.
  Color ground = device.ReadPixel(640, 700);
  EXPECT_GT(ground.r, ground.b) << "brown earth at the bottom of the view";
}

}  // namespace
}  // namespace rb
