#pragma once

namespace rb {

// The open messages of the in-game screens, published on MessageBroker::Default().
// They live here, below the screens, so the goal, the ball and the menus can open a
// screen without seeing it; each screen names its own as `Message`.
// kMessageName keeps the name logs and run reports know each by.

// The goal was reached: the win screen settles the level.
struct PopupWinMessage {
  static constexpr const char* kMessageName = "PopupWin::Message";
};
// The ball ran out of lives: the continue screen opens.
struct PopupContinueMessage {
  static constexpr const char* kMessageName = "PopupContinue::Message";
};
// The continue screen was declined or ran out: the lose screen opens.
struct PopupLoseMessage {
  static constexpr const char* kMessageName = "PopupLose::Message";
};
struct PopupPauseMessage {
  static constexpr const char* kMessageName = "PopupPause::Message";
};
struct PopupSettingMessage {
  static constexpr const char* kMessageName = "PopupSetting::Message";
};
struct PopupSelectLangagueMessage {
  static constexpr const char* kMessageName = "PopupSelectLangague::Message";
};
// The settings screen's controls button: the remapping screen opens above it.
struct PopupControlsMessage {
  static constexpr const char* kMessageName = "PopupControls::Message";
};
struct PopupAssistMessage {
  static constexpr const char* kMessageName = "PopupAssist::Message";
};
struct PopupRatingMessage {
  static constexpr const char* kMessageName = "PopupRating::Message";
};

}  // namespace rb
