/*
 * Each call looks the button up afresh through the CanvasController, while `_use` records whether
 * this offer stands.
 */
#include "elements/use_button_offer.h"

#include "flow/canvas_controller.h"
#include "flow/fixed_button.h"
#include "platform/scene/game_object.h"

namespace rb {
namespace {
FixedButton* UseButton() {
  CanvasController* controls = CanvasController::Singleton();
  return controls ? controls->BtnUse() : nullptr;
}
}  // namespace

void UseButtonOffer::Offer(std::function<void()> use) {
  _use.Dispose();
  FixedButton* button = UseButton();
  if (!button) return;
  _use = button->onDown.Add(std::move(use));
  button->gameObject().SetActive(true);
}

void UseButtonOffer::Withdraw() {
  // Without a standing offer the button is left alone, so an idle element's destruction cannot
  // hide it from another.
  if (!_use.IsActive()) return;
  _use.Dispose();
  if (FixedButton* button = UseButton()) button->gameObject().SetActive(false);
}

}  // namespace rb
