#include "screens/popup_select_langague.h"

#include "core/message_broker.h"
#include "platform/scene/scene.h"
#include "platform/tween/tween_animation.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"

namespace rb {

void PopupSelectLangague::Describe(TypeBuilder<PopupSelectLangague>& t) {
  t.Field("_canvas", &PopupSelectLangague::_canvas)
      .Field("_closeBtn", &PopupSelectLangague::_closeBtn)
      .Field("_mainPanel", &PopupSelectLangague::_mainPanel);
}

void PopupSelectLangague::Awake() {
  if (Canvas* canvas = _canvas.Get()) canvas->SetEnabled(false);
  bag() += MessageBroker::Default().Receive<Message>([this](const Message&) { Open(); });
}

void PopupSelectLangague::Start() {
  if (Button* close = _closeBtn.Get()) bag() += close->onClick().Connect([this] { Close(); });
}

bool PopupSelectLangague::IsShown() const {
  Canvas* canvas = _canvas.Get();
  return canvas && canvas->enabled();
}

void PopupSelectLangague::Open() {
  if (Canvas* canvas = _canvas.Get()) canvas->SetEnabled(true);
  if (GameObject* panel = _mainPanel.Get())
    if (auto* entrance = panel->GetComponent<TweenAnimation>()) entrance->DoRestart();
}

void PopupSelectLangague::Close() {
  scene().time().timeScale = 1;
  if (Canvas* canvas = _canvas.Get()) canvas->SetEnabled(false);
}

}  // namespace rb
