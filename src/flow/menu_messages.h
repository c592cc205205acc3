#pragma once

#include <functional>
#include <string>
#include <utility>

namespace rb {

// The open messages of the menus, published on MessageBroker::Default() by screens
// and received by the level flow, the camera and the controls as well as the menus;
// they live here so none of those sees a menu class. Each menu names its own as
// `Message`.
// kMessageName keeps the name logs and run reports know each by.

// Opens the level select.
struct MenuLevelPopupMessage {
  static constexpr const char* kMessageName = "MenuLevelPopup::Message";
  explicit MenuLevelPopupMessage(bool gameplay) : Gameplay(gameplay) {}
  // True when sent from a gameplay screen.
  const bool Gameplay;
};

// Opens the world menu.
struct MenuWorldPopupMessage {
  static constexpr const char* kMessageName = "MenuWorldPopup::Message";
  explicit MenuWorldPopupMessage(bool gameplay) : Gameplay(gameplay) {}
  // True when sent from a gameplay screen.
  const bool Gameplay;
};

// Opens the player's levels.
struct PopupMyLevelsMessage {
  static constexpr const char* kMessageName = "PopupMyLevels::Message";
};

// The ball shop picked a ball: the world menu withdraws its trial offer.
struct MenuWorldPopupMessageResetGroupBtn {
  static constexpr const char* kMessageName = "MenuWorldPopup::MessageResetGroupBtn";
};

// Opens the ball shop.
struct PopupSelectedBallMessage {
  static constexpr const char* kMessageName = "PopupSelectedBall::Message";
};

// Opens the skin offer; Cb is called once when the offer closes, true when a video
// was tried and failed.
struct PopupNewBallMessage {
  static constexpr const char* kMessageName = "PopupNewBall::Message";
  explicit PopupNewBallMessage(std::function<void(bool)> cb) : Cb(std::move(cb)) {}
  const std::function<void(bool)> Cb;
};

// Opens the received-skin notice; Cb is called once with true when it closes.
struct PopupNotifyReceiveBallMessage {
  static constexpr const char* kMessageName = "PopupNotifyReceiveBall::Message";
  explicit PopupNotifyReceiveBallMessage(std::function<void(bool)> cb) : Cb(std::move(cb)) {}
  const std::function<void(bool)> Cb;
};

// Opens the level editor on a new level, or on the level or map template file `File`;
// Resume goes back to the level it was editing (after a test-play).
struct LevelEditorMessage {
  static constexpr const char* kMessageName = "LevelEditor::Message";
  explicit LevelEditorMessage(std::string file = {}, bool resume = false) : File(std::move(file)), Resume(resume) {}
  const std::string File;
  const bool Resume;
};

}  // namespace rb
