#pragma once

namespace rb {

// Messages of a level run, published on MessageBroker::Default(). Fields are
// fixed when the message is built.

// A menu chose a level to play (GameData::Lv, CurrentWorld and CurrentMap are set).
struct ClickPlayMessage {};

// Play the current level again from its start.
struct ReplayMessage {};

// Play the next level (the win screen already raised GameData::Lv).
struct NextMessage {};

// A level's map is about to be built (not on a revive): whatever makes every level start
// alike (the random generator, the physics world) starts again here.
struct LevelBuildingMessage {};

// A level's map was built and its ball placed: the frame a run starts on.
struct LevelStartedMessage {};

// Put the ball back at its checkpoint.
struct ReviveMessage {
  explicit ReviveMessage(bool life) : Life(life) {}
  // True when a screen granted the revive, false when the ball used its own life.
  const bool Life;
};

// Takes control away from the player (true) or gives it back (false).
struct StopControlUiGameMessage {
  explicit StopControlUiGameMessage(bool noInteract) : NoInteract(noInteract) {}
  const bool NoInteract;
};

// The ball's magnet started (Use true) or was stopped (false).
struct MagnetGameplayUIMessage {
  static constexpr const char* kMessageName = "MagnetGameplayUI::Message";
  explicit MagnetGameplayUIMessage(bool use) : Use(use) {}
  const bool Use;
};

// A rewarded video started from an in-level pickup finished.
struct CompleteAdsMessage {};

}  // namespace rb
