/*
 * Turns the pause control and a lost window focus into opening or closing the PopupPause on the
 * same object. Opening goes through the message broker and only when CanPause agrees, while
 * closing calls Resume directly.
 */
#include "screens/pause_shortcuts.h"

#include "core/message_broker.h"
#include "flow/game_data.h"
#include "platform/input/input_system.h"
#include "platform/scene/scene.h"
#include "platform/ui/focus_navigator.h"
#include "screens/game_play_ui.h"
#include "screens/popup_pause.h"
#include "sound/sound_manager.h"

namespace rb {

void PauseShortcuts::Start() {
  auto* input = scene().Service<InputSystem>();
  if (!input) return;
  bag() += input->onWindowFocusChanged().Connect([this](bool focused) { OnFocusChanged(focused); });
  // At the press itself, as a click would be, whatever the frame does next.
  bag() += input->onControlChanged().Connect([this](const std::string& control, bool held) {
    if (held && control == "pause") Toggle();
  });
}

bool PauseShortcuts::CanPause() const {
  GamePlayUi* hud = GamePlayUi::Instance();
  if (!hud || !hud->IsShown() || hud->interactUi()) return false;
  // An open pause screen holds timeScale at 0, so this also refuses a second pause.
  if (scene().time().timeScale <= 0) return false;
  // A menu or result screen above the level keeps its own keys.
  return FocusNavigator::ActiveCanvas(scene()) == nullptr;
}

void PauseShortcuts::Toggle() {
  PopupPause* pause = GetComponent<PopupPause>();
  if (!pause) return;
  if (pause->IsShown()) pause->Resume();
  else if (CanPause()) MessageBroker::Default().Publish(PopupPause::Message{});
}

void PauseShortcuts::OnFocusChanged(bool focused) {
  // Either a lost focus or a switched-off Music setting mutes, so regaining focus does not bring
  // back music the player turned off.
  if (SoundManager* sound = SoundManager::Instance()) sound->MuteMusic(!focused || !GameData::Instance().Music().Value());
  // Regaining focus stops here: the level stays paused until the player resumes.
  if (focused) return;
  PopupPause* pause = GetComponent<PopupPause>();
  if (pause && !pause->IsShown() && CanPause()) MessageBroker::Default().Publish(PopupPause::Message{});
}

}  // namespace rb
