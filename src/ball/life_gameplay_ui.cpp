/*
 * Shows how many life items are owned and plays a pop effect. A change of the item's amount
 * updates the text and plays the effect; a revive message with Life true plays the effect alone.
 * If the item cannot be loaded, only the revive path remains.
 */
#include "ball/life_gameplay_ui.h"

#include <string>

#include "core/message_broker.h"
#include "flow/game_data.h"
#include "flow/level_messages.h"
#include "platform/base/log.h"
#include "platform/tween/tween_animation.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progress/item.h"

namespace rb {

void LifeGameplayUi::Describe(TypeBuilder<LifeGameplayUi>& t) {
  t.Field("_amout", &LifeGameplayUi::_amout)
      .Field("_eff", &LifeGameplayUi::_eff)
      .Field("_iconEff", &LifeGameplayUi::_iconEff)
      .Field("_iconEffAdd", &LifeGameplayUi::_iconEffAdd);
}

void LifeGameplayUi::Start() {
  if (auto item = GameData::Instance().Life()) {
    bag() += item->Amount().Subscribe([this](int amount) {
      if (Text* text = _amout.Get()) {
        text->SetText(std::to_string(amount));
        if (auto* anim = text->GetComponent<TweenAnimation>()) anim->DoRestart();
      }
      PlayEffect();
    });
  } else {
    Log::Error("LifeGameplayUi \"" + gameObject().name + "\": the item Item/Life cannot be loaded; no count shown");
  }
  // Done after subscribing, so an effect image switched on by a callback during Subscribe is
  // hidden again before play.
  if (Image* eff = _eff.Get()) eff->gameObject().SetActive(false);
  if (TweenAnimation* add = _iconEffAdd.Get()) add->gameObject().SetActive(false);
  bag() += MessageBroker::Default().Receive<ReviveMessage>([this](const ReviveMessage& m) {
    // Life false means the ball spent a life of its own, which HealthUI shows instead.
    if (m.Life) PlayEffect();
  });
}

void LifeGameplayUi::PlayEffect() {
  if (Image* eff = _eff.Get()) eff->gameObject().SetActive(true);
  if (TweenAnimation* icon = _iconEff.Get()) {
    // The icon returns to full size first, as a restart can interrupt a pop halfway.
    icon->transform().SetLocalScale({1, 1, 1});
    icon->DoRestart();
  }
}

}  // namespace rb
