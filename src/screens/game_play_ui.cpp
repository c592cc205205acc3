/*
 * Drives the gameplay HUD by switching its canvas on and off and acting on its buttons. Awake
 * registers the instance and subscribes to the broker messages that set visibility and the
 * _interactUi flag; Start then wires the buttons and the sound icon. Each click handler tests the
 * flag first, then publishes a message or flips the sound setting.
 */
#include "screens/game_play_ui.h"

#include "core/message_broker.h"
#include "flow/game_data.h"
#include "flow/level_messages.h"
#include "flow/menu_messages.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "screens/popup_pause.h"
#include "sound/sound_switch.h"

namespace rb {

GamePlayUi* GamePlayUi::_instance = nullptr;

void GamePlayUi::Describe(TypeBuilder<GamePlayUi>& t) {
  t.Field("_canvas", &GamePlayUi::_canvas)
      .Field("_menuBtn", &GamePlayUi::_menuBtn)
      .Field("_replayBtn", &GamePlayUi::_replayBtn)
      .Field("_soundBtn", &GamePlayUi::_soundBtn)
      .Field("_soundOn", &GamePlayUi::_soundOn)
      .Field("_soundOff", &GamePlayUi::_soundOff)
      .Field("_life", &GamePlayUi::_life)
      .Field("_heart", &GamePlayUi::_heart)
      .Field("_coin", &GamePlayUi::_coin)
      .Field("_star", &GamePlayUi::_star);
}

void GamePlayUi::Awake() {
  _instance = this;
  SetShown(false);
  auto& broker = MessageBroker::Default();
  bag() += broker.Receive<ClickPlayMessage>([this](const ClickPlayMessage&) { SetShown(true); });
  bag() += broker.Receive<MenuLevelPopupMessage>([this](const MenuLevelPopupMessage&) { SetShown(false); });
  // _interactUi takes NoInteract as it is, so true means that clicks are ignored.
  bag() += broker.Receive<StopControlUiGameMessage>(
      [this](const StopControlUiGameMessage& m) { _interactUi = m.NoInteract; });
}

void GamePlayUi::Start() {
  // The icon is the Image on the sound button's own object, and it is set before _soundIcon is
  // passed to BindSwitchIcon.
  if (Button* sound = _soundBtn.Get())
    if (Image* image = sound->GetComponent<Image>()) _soundIcon.target = HandleTo(image);
  // The picture always shows the stored setting, whichever screen changed it.
  bag() += BindSwitchIcon(GameData::Instance().Sound(), _soundIcon, _soundOn, _soundOff);
  // Skips a button whose reference is null, and keeps each connection in bag().
  auto wire = [this](Ref<Button>& button, auto handler) {
    if (Button* b = button.Get()) bag() += b->onClick().Connect(handler);
  };
  wire(_menuBtn, [this] { ClickPause(); });
  wire(_replayBtn, [this] { ClickReplay(); });
  wire(_soundBtn, [this] { ClickSound(); });
}

void GamePlayUi::OnDestroy() {
  // Clears only its own registration: if another HUD woke before this one was destroyed, the
  // pointer already names that HUD and must stay.
  if (_instance == this) _instance = nullptr;
}

Transform* GamePlayUi::Life() const { return _life ? &_life->transform() : nullptr; }
Transform* GamePlayUi::Heart() const { return _heart ? &_heart->transform() : nullptr; }
Transform* GamePlayUi::Coin() const { return _coin ? &_coin->transform() : nullptr; }
Transform* GamePlayUi::Star() const { return _star ? &_star->transform() : nullptr; }

bool GamePlayUi::IsShown() const {
  // A HUD without a canvas counts as hidden.
  Canvas* canvas = _canvas.Get();
  return canvas && canvas->enabled();
}

void GamePlayUi::SetShown(bool shown) {
  if (Canvas* canvas = _canvas.Get()) canvas->SetEnabled(shown);
}

void GamePlayUi::ClickPause() {
  if (_interactUi) return;
  MessageBroker::Default().Publish(PopupPause::Message{});
}

void GamePlayUi::ClickReplay() {
  if (_interactUi) return;
  MessageBroker::Default().Publish(ReplayMessage{});
}

void GamePlayUi::ClickSound() {
  if (_interactUi) return;
  // A sound button that only redrew itself would look broken: it switches the setting.
  auto& sound = GameData::Instance().Sound();
  // Only the setting changes here; the icon follows through its binding from Start.
  sound.SetValue(!sound.Value());
}

}  // namespace rb
