#pragma once

#include "flow/screen_messages.h"
#include "platform/scene/component.h"
#include "platform/scene/object_ref.h"
#include "platform/scene/type_builder.h"

namespace rb {

class Button;
class Canvas;
class Image;

// The pause screen, opened from the gameplay HUD. While it is shown the game clock
// stands at 0; resume, replay and back to the level menu start it again. It also
// carries the sound and music switches, and "Show me" when the level ships a solution.
// Publishing its Message opens it; while a demonstration plays it leaves that instead.
class PopupPause : public Component {
 public:
  using Message = PopupPauseMessage;

  static void Describe(TypeBuilder<PopupPause>& t);

  bool IsShown() const;
  // Starts the clock again and hides the screen.
  void Resume();
  void Menu();
  void Replay();
  // Plays the level's shipped solution for the player to watch.
  void ShowMe();

 protected:
  void Awake() override;
  void Start() override;

 private:
  void Open();

  Ref<Canvas> _canvas;
  Ref<Button> _closeBtn;
  Ref<Button> _replayBtn2;
  Ref<Button> _menuBtn;
  Ref<Button> _showMeBtn;
  Ref<Button> _soundBtn;
  Ref<Button> _musicBtn;
  ResourcePath _soundOn;
  ResourcePath _soundOff;
  ResourcePath _musicOn;
  ResourcePath _musicOff;
  Ref<Image> _soundIcon;
  Ref<Image> _musicIcon;
  Ref<GameObject> _mainPanel;
};

}  // namespace rb
