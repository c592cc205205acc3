#pragma once

#include <string>

#include "flow/screen_messages.h"
#include "platform/scene/component.h"
#include "platform/scene/object_ref.h"
#include "platform/scene/type_builder.h"

namespace rb {

class Button;
class Canvas;

// The assist and accessibility screen, opened from the settings screen (which stays
// beneath): one button per choice, its "Label" text naming the choice and its value;
// each click moves to the next value, stored at once. Publishing its Message opens it.
class PopupAssist : public Component {
 public:
  using Message = PopupAssistMessage;

  static void Describe(TypeBuilder<PopupAssist>& t);

  bool IsShown() const;
  void Close();

 protected:
  void Awake() override;
  void Start() override;

 private:
  void Open();
  void Refresh();

  Ref<Canvas> _canvas;
  Ref<Button> _closeBtn;
  Ref<GameObject> _mainPanel;
  Ref<Button> _speedBtn;
  Ref<Button> _largeTextBtn;
  Ref<Button> _contrastBtn;
  Ref<Button> _calmBtn;
  Ref<Button> _buttonSizeBtn;
  Ref<Button> _buttonOpacityBtn;
  Ref<Button> _tapToRollBtn;
  Ref<Button> _rewindBtn;
};

}  // namespace rb
