/*
 * Keeps a row of star images in step with the star value of GameData. Awake darkens the row and
 * listens for the play, replay and next messages; each of them runs Restart, which subscribes
 * afresh to StarOnMap, and the values from there go to Show. The value is an index, not a count.
 */
#include "screens/star_game_ui.h"

#include "core/message_broker.h"
#include "flow/game_data.h"
#include "flow/level_messages.h"
#include "platform/tween/tween_animation.h"
#include "platform/ui/image.h"

namespace rb {

void StarGameUI::Describe(TypeBuilder<StarGameUI>& t) { t.Field("stars", &StarGameUI::stars); }

void StarGameUI::Awake() {
  DarkenAll();
  // Restart replaces it, so it is a member; the bag still ends it with the rest.
  bag() += Subscription([this] { _observer.Dispose(); });
  auto& broker = MessageBroker::Default();
  bag() += broker.Receive<ClickPlayMessage>([this](const ClickPlayMessage&) { Restart(); });
  bag() += broker.Receive<ReplayMessage>([this](const ReplayMessage&) { Restart(); });
  bag() += broker.Receive<NextMessage>([this](const NextMessage&) { Restart(); });
}

// Does not check i, so callers must keep it within stars; null when the reference yields no
// object.
Image* StarGameUI::ImageOf(int i) const {
  GameObject* element = stars[static_cast<std::size_t>(i)].Get();
  return element ? element->GetComponentInChildren<Image>(true) : nullptr;
}

bool StarGameUI::IsLit(int i) const {
  if (i < 0 || i >= static_cast<int>(stars.size())) return false;
  Image* image = ImageOf(i);
  return image && image->enabled();
}

void StarGameUI::DarkenAll() {
  for (int i = 0; i < static_cast<int>(stars.size()); ++i)
    if (Image* image = ImageOf(i)) image->SetEnabled(false);
}

void StarGameUI::Restart() {
  // Darkened before subscribing, so whatever Show lights from the new subscription stays lit.
  DarkenAll();
  _observer.Dispose();
  _observer = GameData::Instance().StarOnMap().Subscribe([this](const int& s) { Show(s); });
}

// With three stars, s = 1 lights images 0 and 1 and pops element 1; s = -1 or 3 darkens the row
// and pops nothing.
void StarGameUI::Show(int s) {
  int count = static_cast<int>(stars.size());
  bool inRange = s >= 0 && s < count;
  for (int i = 0; i < count; ++i)
    if (Image* image = ImageOf(i)) image->SetEnabled(inRange && i <= s);
  if (!inRange) return;
  if (GameObject* element = stars[static_cast<std::size_t>(s)].Get())
    if (auto* pop = element->GetComponentInChildren<TweenAnimation>(true)) pop->DoRestart();
}

}  // namespace rb
