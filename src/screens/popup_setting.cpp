/*
 * Shows the settings canvas on a message and turns its buttons into messages for other screens or
 * flips of stored switches. Each of the three switches is bound twice, to an icon in Awake and to
 * a button in Start. The two bindings meet only in the switch itself, so an icon also follows a
 * change made from another screen. Subscriptions go into the component's bag.
 */
#include "screens/popup_setting.h"

#include "core/message_broker.h"
#include "flow/bug_report_messages.h"
#include "flow/game_data.h"
#include "platform/tween/tween_animation.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "progress/ghost_setting.h"
#include "screens/popup_select_langague.h"
#include "sound/sound_switch.h"

namespace rb {

void PopupSetting::Describe(TypeBuilder<PopupSetting>& t) {
  t.Field("_canvas", &PopupSetting::_canvas)
      .Field("_langugeBtn", &PopupSetting::_langugeBtn)
      .Field("_controlsBtn", &PopupSetting::_controlsBtn)
      .Field("_assistBtn", &PopupSetting::_assistBtn)
      .Field("_bugReportBtn", &PopupSetting::_bugReportBtn)
      .Field("_musicBtn", &PopupSetting::_musicBtn)
      .Field("_soundBtn", &PopupSetting::_soundBtn)
      .Field("_closeBtn", &PopupSetting::_closeBtn)
      .Field("_soundOn", &PopupSetting::_soundOn)
      .Field("_soundOff", &PopupSetting::_soundOff)
      .Field("_musicOn", &PopupSetting::_musicOn)
      .Field("_musicOff", &PopupSetting::_musicOff)
      .Field("_soundIcon", &PopupSetting::_soundIcon)
      .Field("_musicIcon", &PopupSetting::_musicIcon)
      .Field("_ghostBtn", &PopupSetting::_ghostBtn)
      .Field("_ghostOn", &PopupSetting::_ghostOn)
      .Field("_ghostOff", &PopupSetting::_ghostOff)
      .Field("_ghostIcon", &PopupSetting::_ghostIcon)
      .Field("_mainPanel", &PopupSetting::_mainPanel);
}

void PopupSetting::Awake() {
  if (Canvas* canvas = _canvas.Get()) canvas->SetEnabled(false);
  GameData& data = GameData::Instance();
  bag() += MessageBroker::Default().Receive<Message>([this](const Message&) { Open(); });
  bag() += BindSwitchIcon(data.Music(), _musicIcon, _musicOn, _musicOff);
  bag() += BindSwitchIcon(GhostSetting(), _ghostIcon, _ghostOn, _ghostOff);
  bag() += BindSwitchIcon(data.Sound(), _soundIcon, _soundOn, _soundOff);
}

void PopupSetting::Start() {
  // Skips a button the scene does not supply, so a layout without one of them still works. The
  // connection is kept in the bag.
  auto wire = [this](Ref<Button>& button, auto handler) {
    if (Button* b = button.Get()) bag() += b->onClick().Connect(handler);
  };
  // The settings screen stays open beneath the language screen.
  wire(_langugeBtn, [] { MessageBroker::Default().Publish(PopupSelectLangague::Message{}); });
  // The controls screen opens above; this one stays beneath, as for the language.
  wire(_controlsBtn, [] { MessageBroker::Default().Publish(PopupControlsMessage{}); });
  // Publishes without closing this screen, so the settings canvas stays enabled here too.
  wire(_assistBtn, [] { MessageBroker::Default().Publish(PopupAssistMessage{}); });
  // The app writes the report of the last level run and says where it went.
  wire(_bugReportBtn, [] { MessageBroker::Default().Publish(BugReportMessage{}); });
  wire(_closeBtn, [this] { Close(); });
  // The same switches whose icons were bound in Awake; a button given a different switch from its
  // icon would flip one and show the other.
  bag() += BindSwitchButton(_soundBtn, GameData::Instance().Sound());
  bag() += BindSwitchButton(_musicBtn, GameData::Instance().Music());
  bag() += BindSwitchButton(_ghostBtn, GhostSetting());
}

// Neither Open nor Close touches the object's active state, so the canvas alone decides. The
// answer stays true while a screen opened from here lies above.
bool PopupSetting::IsShown() const {
  Canvas* canvas = _canvas.Get();
  return canvas && canvas->enabled();
}

void PopupSetting::Open() {
  if (Canvas* canvas = _canvas.Get()) canvas->SetEnabled(true);
  GameData::Instance().CurrentScreen = TypeScreen::setting;
  if (GameObject* panel = _mainPanel.Get())
    if (auto* entrance = panel->GetComponent<TweenAnimation>()) entrance->DoRestart();
}

// Switches off just the canvas; the object and its subscriptions stay, so the next message can
// open the screen again.
void PopupSetting::Close() {
  if (Canvas* canvas = _canvas.Get()) canvas->SetEnabled(false);
}

}  // namespace rb
