#include <gtest/gtest.h>

#include <string>

#include "platform/engine/engine.h"
#include "platform/input/input_event.h"
#include "platform/input/input_system.h"
#include "platform/scene/scene.h"

namespace rb {
namespace {

// A window whose picture stands still may wait for input until the next timer is due.
// Runs on SDL's dummy video driver; skipped where no video driver starts.
TEST(EngineIdleTime, WaitsOnlyWhileThePictureStandsStillUpToTheNextTimer) {
  EngineOptions options;
  options.display = EngineOptions::Display::Window;
  options.contentRoots = {RB_CONTENT_DIR, RB_GENERATED_DIR};
  Engine engine(options);
  std::string error;
  if (!engine.Init(error)) GTEST_SKIP() << error;
  auto frame = [&] {
    engine.input().BeginFrame();
    engine.Frame(1.0 / 60);
    return engine.IdleTime();
  };
  EXPECT_EQ(frame(), 0) << "the first frame is shown";
  EXPECT_EQ(frame(), Engine::kMaxIdleWait) << "nothing changed and nothing is due";

  auto real = engine.scene().realTimers().After(0.03, [] {});
  EXPECT_NEAR(engine.IdleTime(), 0.03, 1e-6);
  auto game = engine.scene().gameTimers().After(0.01, [] {});
  engine.scene().time().timeScale = 0.5f;
  EXPECT_NEAR(engine.IdleTime(), 0.02, 1e-6) << "game seconds at half speed last twice as long";
  engine.scene().time().timeScale = 0;
  EXPECT_NEAR(engine.IdleTime(), 0.03, 1e-6) << "a stopped game clock wakes no one";

  engine.Feed(InputEvent::KeyEvent(Key::Right, true));
  EXPECT_EQ(frame(), 0) << "a held key may act every frame";
  engine.Feed(InputEvent::KeyEvent(Key::Right, false));
  EXPECT_GT(frame(), 0);
  engine.ReloadScene();
  EXPECT_EQ(engine.IdleTime(), 0) << "a reload is due";
}

}  // namespace
}  // namespace rb
