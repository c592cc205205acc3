/*
 * Runs the on-screen controls from broadcast messages. Awake hides the canvas and subscribes;
 * later messages show or hide it, release the buttons and set up the magnet button for the level.
 * References to buttons, icons and text are resolved at each use and skipped when null, so a
 * canvas may lack some of them. Other code reaches the controls through the static instance, which
 * is set in Awake and cleared in OnDestroy.
 */
#include "flow/canvas_controller.h"

#include <string>

#include "core/message_broker.h"
#include "flow/demonstration_messages.h"
#include "flow/fixed_button.h"
#include "flow/game_data.h"
#include "flow/level_messages.h"
#include "flow/menu_messages.h"
#include "platform/tween/tween_animation.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "progress/item.h"

namespace rb {

CanvasController* CanvasController::_instance = nullptr;

void CanvasController::Describe(TypeBuilder<CanvasController>& t) {
  t.Field("_btnLeft", &CanvasController::_btnLeft)
      .Field("_btnRight", &CanvasController::_btnRight)
      .Field("_btnJump", &CanvasController::_btnJump)
      .Field("_btnUse", &CanvasController::_btnUse)
      .Field("_btnUseMagnet", &CanvasController::_btnUseMagnet)
      .Field("_iconMagnetUI", &CanvasController::_iconMagnetUI)
      .Field("_iconMagnetUIEff", &CanvasController::_iconMagnetUIEff)
      .Field("_magnetTxt", &CanvasController::_magnetTxt)
      .Field("_canvas", &CanvasController::_canvas);
}

void CanvasController::Awake() {
  _instance = this;
  // Hidden until a play message, the end of a demonstration or a returned control shows it.
  SetCanvasShown(false);
  auto& broker = MessageBroker::Default();
  bag() += broker.Receive<ClickPlayMessage>([this](const ClickPlayMessage&) {
    ResetBtn();
    SetCanvasShown(true);
    ResetMagnetUi();
  });
  // A revive continues the same level, so only the buttons are released and the magnet button
  // stays as it was.
  bag() += broker.Receive<ReviveMessage>([this](const ReviveMessage&) { ResetBtn(); });
  bag() += broker.Receive<NextMessage>([this](const NextMessage&) {
    ResetBtn();
    ResetMagnetUi();
  });
  bag() += broker.Receive<ReplayMessage>([this](const ReplayMessage&) {
    ResetMagnetUi();
    ResetBtn();
  });
  bag() += broker.Receive<MenuLevelPopupMessage>([this](const MenuLevelPopupMessage&) {
    ResetBtn();
    SetCanvasShown(false);
  });
  // A demonstration's ball is not the player's to hold.
  bag() += broker.Receive<DemonstrationMessage>([this](const DemonstrationMessage& m) {
    // Buttons are let go before the canvas changes, so a press held by the player does not carry
    // on into the demonstration or out of it.
    ResetBtn();
    SetCanvasShown(!m.Playing);
  });
  // In the bag like the rest: a subscription that outlived this component would call a dead object.
  if (auto magnet = GameData::Instance().Magnet()) {
    bag() += magnet->Amount().Subscribe([this](const int& amount) {
      if (Text* text = _magnetTxt.Get()) text->SetText(std::to_string(amount));
    });
  }
  bag() += broker.Receive<MagnetGameplayUIMessage>([this](const MagnetGameplayUIMessage&) { OnMagnetUsed(); });
  bag() += broker.Receive<CompleteAdsMessage>([this](const CompleteAdsMessage&) { ResetBtn(); });
  bag() += broker.Receive<StopControlUiGameMessage>(
      [this](const StopControlUiGameMessage& m) { StopInteract(m.NoInteract); });
}

void CanvasController::Start() {
  if (FixedButton* use = BtnUse()) use->gameObject().SetActive(false);
}

void CanvasController::OnDestroy() {
  // A newer controller may have taken the slot in its own Awake; the check keeps this one from
  // wiping it.
  if (_instance == this) _instance = nullptr;
}

void CanvasController::ResetBtn() {
  for (FixedButton* b : {BtnLeft(), BtnRight(), BtnJump(), BtnUse(), BtnUseMagnet()})
    if (b) b->ResetData();
}

void CanvasController::OnMagnetUsed() {
  if (FixedButton* magnet = BtnUseMagnet()) magnet->gameObject().SetActive(false);
  if (TweenAnimation* eff = _iconMagnetUIEff.Get()) eff->gameObject().SetActive(false);
}

void CanvasController::SetCanvasShown(bool shown) {
  if (Canvas* canvas = _canvas.Get()) canvas->SetEnabled(shown);
}

void CanvasController::ResetMagnetUi() {
  auto magnet = GameData::Instance().Magnet();
  // False both when there is no magnet item and when its amount is 0.
  bool owned = magnet && magnet->Amount().Value() >= 1;
  if (FixedButton* button = BtnUseMagnet()) button->gameObject().SetActive(owned);
  // The icon and its effect start hidden whether or not a magnet is owned.
  if (GameObject* icon = _iconMagnetUI.Get()) icon->SetActive(false);
  if (TweenAnimation* eff = _iconMagnetUIEff.Get()) eff->gameObject().SetActive(false);
}

void CanvasController::StopInteract(bool noInteract) {
  // Stores the blocking flag itself: true means the controls are stopped.
  _interactUi = noInteract;
  for (FixedButton* b : {BtnLeft(), BtnRight(), BtnJump(), BtnUse(), BtnUseMagnet()})
    if (b) b->StopInteractUI(noInteract);
  // The same message with false unblocks the buttons and brings the canvas back.
  SetCanvasShown(!noInteract);
}

}  // namespace rb
