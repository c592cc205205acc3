#include "screens/popup_assist.h"

#include "core/message_broker.h"
#include "platform/scene/scene.h"
#include "platform/tween/tween_animation.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "progress/assist_settings.h"

namespace rb {

namespace {

std::string OnOff(bool on) { return on ? "On" : "Off"; }
std::string Percent(int value) { return std::to_string(value) + "%"; }

Text* LabelOf(const Ref<Button>& button) {
  Button* b = button.Get();
  Transform* label = b ? b->transform().Find("Label") : nullptr;
  return label ? label->gameObject().GetComponent<Text>() : nullptr;
}

void SetLabel(const Ref<Button>& button, const std::string& text) {
  if (Text* t = LabelOf(button)) t->SetText(text);
}

void Flip(BoolReactiveProperty& flag) { flag.SetValue(!flag.Value()); }

void Cycle(IntReactiveProperty& value, const std::vector<int>& choices) {
  value.SetValue(AssistSettings::NextChoice(choices, value.Value()));
}

}  // namespace

void PopupAssist::Describe(TypeBuilder<PopupAssist>& t) {
  t.Field("_canvas", &PopupAssist::_canvas)
      .Field("_closeBtn", &PopupAssist::_closeBtn)
      .Field("_mainPanel", &PopupAssist::_mainPanel)
      .Field("_speedBtn", &PopupAssist::_speedBtn)
      .Field("_largeTextBtn", &PopupAssist::_largeTextBtn)
      .Field("_contrastBtn", &PopupAssist::_contrastBtn)
      .Field("_calmBtn", &PopupAssist::_calmBtn)
      .Field("_buttonSizeBtn", &PopupAssist::_buttonSizeBtn)
      .Field("_buttonOpacityBtn", &PopupAssist::_buttonOpacityBtn)
      .Field("_tapToRollBtn", &PopupAssist::_tapToRollBtn)
      .Field("_rewindBtn", &PopupAssist::_rewindBtn);
}

std::string PopupAssist::SpeedLabel() { return "Game speed: " + Percent(AssistSettings::Speed().Value()); }

void PopupAssist::Awake() {
  if (Canvas* canvas = _canvas.Get()) canvas->SetEnabled(false);
  bag() += MessageBroker::Default().Receive<Message>([this](const Message&) { Open(); });
}

void PopupAssist::Start() {
  auto wire = [this](Ref<Button>& button, auto change) {
    if (Button* b = button.Get()) bag() += b->onClick().Connect([this, change] {
      change();
      Refresh();
    });
  };
  wire(_speedBtn, [] { Cycle(AssistSettings::Speed(), AssistSettings::SpeedChoices()); });
  wire(_largeTextBtn, [] { Flip(AssistSettings::LargeText()); });
  wire(_contrastBtn, [] { Flip(AssistSettings::HighContrast()); });
  wire(_calmBtn, [] { Flip(AssistSettings::ReducedMotion()); });
  wire(_buttonSizeBtn, [] { Cycle(AssistSettings::ButtonSize(), AssistSettings::ButtonSizeChoices()); });
  wire(_buttonOpacityBtn, [] { Cycle(AssistSettings::ButtonOpacity(), AssistSettings::ButtonOpacityChoices()); });
  wire(_tapToRollBtn, [] { Flip(AssistSettings::TapToRoll()); });
  wire(_rewindBtn, [] { Flip(AssistSettings::Rewind()); });
  if (Button* b = _closeBtn.Get()) bag() += b->onClick().Connect([this] { Close(); });
  Refresh();
}

bool PopupAssist::IsShown() const {
  Canvas* canvas = _canvas.Get();
  return canvas && canvas->enabled();
}

void PopupAssist::Open() {
  if (Canvas* canvas = _canvas.Get()) canvas->SetEnabled(true);
  Refresh();
  if (GameObject* panel = _mainPanel.Get())
    if (auto* entrance = panel->GetComponent<TweenAnimation>()) entrance->DoRestart();
}

void PopupAssist::Close() {
  if (Canvas* canvas = _canvas.Get()) canvas->SetEnabled(false);
}

void PopupAssist::Refresh() {
  SetLabel(_speedBtn, SpeedLabel());
  SetLabel(_largeTextBtn, "Larger text: " + OnOff(AssistSettings::LargeText().Value()));
  SetLabel(_contrastBtn, "High contrast: " + OnOff(AssistSettings::HighContrast().Value()));
  SetLabel(_calmBtn, "Less shake and flashing: " + OnOff(AssistSettings::ReducedMotion().Value()));
  SetLabel(_buttonSizeBtn, "Button size: " + Percent(AssistSettings::ButtonSize().Value()));
  SetLabel(_buttonOpacityBtn, "Button opacity: " + Percent(AssistSettings::ButtonOpacity().Value()));
  SetLabel(_tapToRollBtn, "Tap to roll: " + OnOff(AssistSettings::TapToRoll().Value()));
  if (Text* t = LabelOf(_rewindBtn)) t->SetKeyed(AssistSettings::Rewind().Value() ? "assist.rewindOn" : "assist.rewindOff");
}

}  // namespace rb
