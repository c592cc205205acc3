#pragma once

#include <gtest/gtest.h>

#include <string>

#include "flow/game_data.h"
#include "platform/engine/engine.h"
#include "platform/input/input_event.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "progress/ball_data_manager.h"
#include "screens/register_hud_screen_components.h"
#include "sound/register_sound_components.h"
#include "support/headless_game.h"

namespace rb {

// The HUD, the pause, settings, language and rating screens, the sound manager and
// one hold button (tests/fixtures/screens_a), headless on a fresh install.
class ScreensGame {
 public:
  ScreensGame() : game(Options()) {
    game.LoadScene("Scenes/screens");
    game.Step();
  }
  ~ScreensGame() {
    BallDataManager::ResetForTests();
    GameData::ResetForTests();
  }

  static HeadlessGame::Options Options() {
    GameData::ResetForTests();
    BallDataManager::ResetForTests();
    RegisterSoundComponents();
    RegisterHudScreenComponents();
    HeadlessGame::Options options;
    options.contentRoots = {HeadlessGame::FixturesDir() / "screens_a", RB_CONTENT_DIR};
    return options;
  }

  Scene& scene() { return game.scene(); }
  template <typename T>
  T& Get() {
    return *scene().FindFirst<T>();
  }
  // Paths below the scene's root object.
  GameObject& Find(const std::string& path) {
    GameObject* object = scene().Find("Game/" + path);
    EXPECT_NE(object, nullptr) << path;
    return *object;
  }
  bool Click(const std::string& path) { return game.Click("Game/" + path); }
  bool CanvasShown(const std::string& root) { return Find(root).GetComponent<Canvas>()->enabled(); }
  double timeScale() { return scene().time().timeScale; }

  // Puts a finger down on the middle of a UI object and lifts it there, as a player would.
  void Tap(const std::string& path) {
    RectTransform* rt = Find(path).GetComponent<RectTransform>();
    Vec2 screen = rt->canvas()->CanvasToScreen(rt->ToCanvas().Apply(rt->rect().center()));
    game.engine().Feed(InputEvent::Pointer(InputEventKind::PointerDown, screen, InputDevice::Touch, 1));
    game.Step();
    game.engine().Feed(InputEvent::Pointer(InputEventKind::PointerUp, screen, InputDevice::Touch, 1));
    game.Step();
  }

  // A key or pad button pressed for a frame and let go the next, as a player's tap.
  void Press(InputEvent down) {
    game.engine().Feed(down);
    game.Step();
    down.kind = down.kind == InputEventKind::KeyDown ? InputEventKind::KeyUp : InputEventKind::PadButtonUp;
    game.engine().Feed(down);
    game.Step();
  }

  HeadlessGame game;
};

}  // namespace rb
