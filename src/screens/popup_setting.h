#pragma once

#include "flow/screen_messages.h"
#include "platform/scene/component.h"
#include "platform/scene/object_ref.h"
#include "platform/scene/type_builder.h"

namespace rb {

class Button;
class Canvas;
class Image;

// The settings screen of the world menu: the sound and music switches (the same
// stored ones the pause screen shows), the best run's ghost switch, the ways to the language,
// controls and assist screens, and a bug report of the last level run. It does
// not touch the game clock. Publishing its Message opens it.
class PopupSetting : public Component {
 public:
  using Message = PopupSettingMessage;

  static void Describe(TypeBuilder<PopupSetting>& t);

  bool IsShown() const;
  void Close();

 protected:
  void Awake() override;
  void Start() override;

 private:
  void Open();

  Ref<Canvas> _canvas;
  Ref<Button> _langugeBtn;
  Ref<Button> _controlsBtn;
  Ref<Button> _assistBtn;
  Ref<Button> _bugReportBtn;  // optional: writes a bug report of the last level run
  Ref<Button> _musicBtn;
  Ref<Button> _soundBtn;
  Ref<Button> _closeBtn;
  ResourcePath _soundOn;
  ResourcePath _soundOff;
  ResourcePath _musicOn;
  ResourcePath _musicOff;
  Ref<Image> _soundIcon;
  Ref<Image> _musicIcon;
  Ref<Button> _ghostBtn;
  ResourcePath _ghostOn;
  ResourcePath _ghostOff;
  Ref<Image> _ghostIcon;
  Ref<GameObject> _mainPanel;
};

}  // namespace rb
