#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "flow/game_data.h"
#include "menus/menu_level_popup.h"
#include "menus/menu_world_popup.h"
#include "platform/base/local_clock.h"
#include "platform/scene/scene.h"
#include "platform/store/key_value_store.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "progress/game_storage.h"
#include "progress/world.h"
#include "support/headless_game.h"

namespace rb::testing {

// The two menus on fixture worlds (levels 1-3, 16-18 and 31-33, the last three
// without maps), a virtual local clock that moves with the frames, and a fresh store.
class MenuTest : public ::testing::Test {
 protected:
  static constexpr const char* kStart = "2025-03-01 10:00:00";
  static constexpr const char* kWorldMenu = "Menus/MenuWorldPopup";
  static constexpr const char* kLevelMenu = "Menus/MenuLevelPopup";

  MenuTest();
  ~MenuTest() override;

  // Loads the menus scene (after a test has prepared the store) and runs its first frame.
  void Boot();
  // Frames of 1/60 s; the local clock moves with them as in a headless run.
  void Step(int frames = 1);
  void StepSeconds(double seconds) { Step(static_cast<int>(seconds * 60 + 0.5)); }

  Scene& scene() { return _game->scene(); }
  HeadlessGame& game() { return *_game; }
  IKeyValueStore& store() { return GameStorage::Store(); }
  MenuWorldPopup& worldMenu();
  MenuLevelPopup& levelMenu();
  World& world(int id);
  // Moves a world's levels past the end of the game, where no map ships, so a test can
  // show levels still to come whichever levels the content holds. Call it after Boot.
  void LevelsStillToCome(World& w);

  GameObject* Find(const std::string& path) { return scene().Find(path); }
  // Shown: the object is active in the tree and the canvas above it is enabled.
  bool Shown(const std::string& path);
  bool CanvasShown(const std::string& screen);
  std::string TextAt(const std::string& path);
  bool Click(const std::string& path) { return _game->Click(path); }
  int Count(const std::string& message) const { return _game->CountMessages(message); }

  VirtualLocalClock clock;
  std::unique_ptr<HeadlessGame> _game;
};

}  // namespace rb::testing
