/*
 * Runs the rating prompt: a message shows its canvas, and an answer puts the whole object away.
 * Awake hides the canvas and subscribes, and Start wires the two answer buttons, each of which
 * logs its own event when there is a tracking manager. The star path is separate: BtnSlectStar
 * stores a number and BtnConfirmRate acts on it.
 */
#include "screens/popup_rating.h"

#include "core/message_broker.h"
#include "flow/game_data.h"
#include "platform/base/log.h"
#include "platform/tween/tween_animation.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "services/tracking_manager.h"

namespace rb {

void PopupRating::Describe(TypeBuilder<PopupRating>& t) {
  t.Field("_canvas", &PopupRating::_canvas)
      .Field("starSlect", &PopupRating::starSlect)
      .Field("_mainPanel", &PopupRating::_mainPanel)
      .Field("_lowerFourStarBtn", &PopupRating::_lowerFourStarBtn)
      .Field("_fiveStarBtn", &PopupRating::_fiveStarBtn);
}

void PopupRating::Awake() {
  if (Canvas* canvas = _canvas.Get()) canvas->SetEnabled(false);
  bag() += MessageBroker::Default().Receive<Message>([this](const Message&) { Open(); });
}

void PopupRating::Start() {
  if (Button* lower = _lowerFourStarBtn.Get()) bag() += lower->onClick().Connect([this] { ClickLowerFourStar(); });
  if (Button* five = _fiveStarBtn.Get()) bag() += five->onClick().Connect([this] { ClickFiveStar(); });
}

// The answers switch off the object and leave its canvas enabled, so the canvas alone would still
// say "shown" after an answer.
bool PopupRating::IsShown() const {
  Canvas* canvas = _canvas.Get();
  return canvas && canvas->enabled() && gameObject().activeInHierarchy();
}

void PopupRating::Open() {
  GameData::Instance().CurrentScreen = TypeScreen::rating;
  if (GameObject* panel = _mainPanel.Get())
    if (auto* entrance = panel->GetComponent<TweenAnimation>()) entrance->DoRestart();
  if (Canvas* canvas = _canvas.Get()) canvas->SetEnabled(true);
}

void PopupRating::ClickLowerFourStar() {
  if (TrackingManager* tracking = TrackingManager::instance)
    tracking->LogWith("popup_rating", "popup_rating_param", "click_lower_four_star");
  gameObject().SetActive(false);
}

void PopupRating::ClickFiveStar() {
  if (TrackingManager* tracking = TrackingManager::instance)
    tracking->LogWith("popup_rating", "popup_rating_param", "click_five_star");
  RequestStoreReview();
  gameObject().SetActive(false);
}

// A 4 goes straight to BtnConfirmRate, whose test for 5 fails, so the object is put away with no
// review request. Any other number is just stored until BtnConfirmRate is called.
void PopupRating::BtnSlectStar(int type) {
  starSlect = type;
  if (type == 4) BtnConfirmRate();
}

void PopupRating::BtnConfirmRate() {
  if (starSlect == 5) RequestStoreReview();
  else gameObject().SetActive(false);
}

void PopupRating::RequestStoreReview() {
  ++_reviewRequests;
  // No store on desktop: the request is only logged.
  Log::Info("[store review] in-app review requested");
}

}  // namespace rb
