#pragma once

#include "flow/screen_messages.h"
#include "platform/scene/component.h"
#include "platform/scene/object_ref.h"
#include "platform/scene/type_builder.h"

namespace rb {

class Button;
class Canvas;

// The language screen, opened from the settings screen: it lists the one language
// the game has and offers no choice. Publishing its Message opens it.
class PopupSelectLangague : public Component {
 public:
  using Message = PopupSelectLangagueMessage;

  static void Describe(TypeBuilder<PopupSelectLangague>& t);

  bool IsShown() const;
  void Close();

 protected:
  void Awake() override;
  void Start() override;

 private:
  void Open();

  Ref<Canvas> _canvas;
  Ref<Button> _closeBtn;
  Ref<GameObject> _mainPanel;
};

}  // namespace rb
