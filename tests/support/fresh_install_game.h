#pragma once

#include "flow/game_data.h"
#include "progress/ball_data_manager.h"
#include "progress/game_storage.h"
#include "support/headless_game.h"

namespace rb {

// A headless game on a fresh install: the game's process-wide state is reset before
// the engine starts and again before it goes, and reads and writes the engine's store
// and resources in between, so tests do not leak state into each other.
class FreshInstallGame {
 public:
  explicit FreshInstallGame(HeadlessGame::Options options) : game((Reset(), std::move(options))) {
    GameStorage::BindStore(&game.engine().store());
    GameStorage::BindResources(&game.engine().resources());
  }
  ~FreshInstallGame() { Reset(); }
  FreshInstallGame(const FreshInstallGame&) = delete;
  FreshInstallGame& operator=(const FreshInstallGame&) = delete;

  static void Reset() {
    BallDataManager::ResetForTests();
    GameData::ResetForTests();
  }

  HeadlessGame game;
};

}  // namespace rb
