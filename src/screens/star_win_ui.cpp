#include "screens/star_win_ui.h"

#include "core/message_broker.h"
#include "flow/game_data.h"
#include "flow/level_messages.h"
#include "platform/ui/image.h"
#include "progress/map.h"

namespace rb {

namespace {
Image* FirstImage(const Ref<GameObject>& star) {
  GameObject* object = star.Get();
  return object ? object->GetComponentInChildren<Image>(true) : nullptr;
}
}  // namespace

void StarWinUI::Describe(TypeBuilder<StarWinUI>& t) {
  t.Field("_stars", &StarWinUI::_stars).Field("_map", &StarWinUI::_map);
}

void StarWinUI::Start() {
  Light(-1);
  auto& broker = MessageBroker::Default();
  bag() += broker.Receive<ClickPlayMessage>([this](const ClickPlayMessage&) { Follow(); });
  // The win screen's next starts another level without a menu: follow that one too.
  bag() += broker.Receive<NextMessage>([this](const NextMessage&) { Follow(); });
}

void StarWinUI::Follow() {
  _starSubscription.Dispose();
  if (Map* map = GameData::Instance().CurrentMap())
    _starSubscription = map->star().Subscribe([this](int value) { Light(value); });
}

void StarWinUI::OnDestroy() { _starSubscription.Dispose(); }

void StarWinUI::Light(int value) {
  // Every image is set each time, so one level's stars never linger on the next.
  for (std::size_t i = 0; i < _stars.size(); ++i)
    if (Image* image = FirstImage(_stars[i])) image->SetEnabled(static_cast<int>(i) <= value);
}

}  // namespace rb
