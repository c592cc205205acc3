/*
 * Shows the assist settings as buttons whose labels carry the current values. A click changes the
 * value held in AssistSettings, and Refresh then rewrites the labels from there, so the screen
 * keeps no copy of its own. Awake hides the canvas and listens for the opening message, Start
 * wires the buttons, and Open and Close switch the canvas on and off.
 */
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

// Gives null when the reference is empty, the button has no "Label" child or that child has no
// Text; the setters below then skip the label.
Text* LabelOf(const Ref<Button>& button) {
  Button* b = button.Get();
  Transform* label = b ? b->transform().Find("Label") : nullptr;
  return label ? label->gameObject().GetComponent<Text>() : nullptr;
}

// A switch reads "<name>On" or "<name>Off" from the string table.
void SetSwitchLabel(const Ref<Button>& button, const std::string& name, bool on) {
  // For example, "assist.calm" with on true looks up "assist.calmOn".
  if (Text* t = LabelOf(button)) t->SetKeyed(name + (on ? "On" : "Off"));
}

// A choice in percent reads `key` with the number.
void SetPercentLabel(const Ref<Button>& button, const std::string& key, int percent) {
  if (Text* t = LabelOf(button)) t->SetKeyed(key, {std::to_string(percent)});
}

void Flip(BoolReactiveProperty& flag) { flag.SetValue(!flag.Value()); }

// The list passed in decides which values can follow; NextChoice picks the successor of the
// current one.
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

void PopupAssist::Awake() {
  if (Canvas* canvas = _canvas.Get()) canvas->SetEnabled(false);
  bag() += MessageBroker::Default().Receive<Message>([this](const Message&) { Open(); });
}

void PopupAssist::Start() {
  // The change is captured by value because the click comes long after wire has returned. It runs
  // before Refresh, otherwise the label would still show the old value.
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
  // Nothing here subscribes to the settings, so the labels are read anew at each opening in case a
  // value changed elsewhere.
  Refresh();
  if (GameObject* panel = _mainPanel.Get())
    if (auto* entrance = panel->GetComponent<TweenAnimation>()) entrance->DoRestart();
}

void PopupAssist::Close() {
  // Each click has already set its value, so closing has nothing to save or undo.
  if (Canvas* canvas = _canvas.Get()) canvas->SetEnabled(false);
}

// Percent settings pass their number as an argument to one key, so a speed of 80 gives
// "assist.speed" with "80"; switches choose between two keys instead.
void PopupAssist::Refresh() {
  SetPercentLabel(_speedBtn, "assist.speed", AssistSettings::Speed().Value());
  SetSwitchLabel(_largeTextBtn, "assist.largeText", AssistSettings::LargeText().Value());
  SetSwitchLabel(_contrastBtn, "assist.contrast", AssistSettings::HighContrast().Value());
  SetSwitchLabel(_calmBtn, "assist.calm", AssistSettings::ReducedMotion().Value());
  SetPercentLabel(_buttonSizeBtn, "assist.buttonSize", AssistSettings::ButtonSize().Value());
  SetPercentLabel(_buttonOpacityBtn, "assist.buttonOpacity", AssistSettings::ButtonOpacity().Value());
  SetSwitchLabel(_tapToRollBtn, "assist.tapToRoll", AssistSettings::TapToRoll().Value());
  SetSwitchLabel(_rewindBtn, "assist.rewind", AssistSettings::Rewind().Value());
}

}  // namespace rb
