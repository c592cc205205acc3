/*
 * Keeps the health widgets in step with the ball through two broker messages. A health message
 * repaints everything from the record it carries, so no health value is stored here. A revive
 * message with Life false replays the effect for a life used. Each widget reference may be empty,
 * and that part is then skipped.
 */
#include "ball/health_ui.h"

#include <string>

#include "core/message_broker.h"
#include "flow/level_messages.h"
#include "platform/tween/tween_animation.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progress/ball_data.h"

namespace rb {

void HealthUI::Describe(TypeBuilder<HealthUI>& t) {
  t.Field("_health", &HealthUI::_health)
      .Field("_life", &HealthUI::_life)
      .Field("_heart", &HealthUI::_heart)
      .Field("_off", &HealthUI::_off)
      .Field("_on", &HealthUI::_on)
      .Field("_icon", &HealthUI::_icon)
      .Field("_icon2", &HealthUI::_icon2)
      .Field("_iconEff", &HealthUI::_iconEff);
}

void HealthUI::Awake() {
  if (TweenAnimation* eff = _iconEff.Get()) eff->gameObject().SetActive(false);
  auto& broker = MessageBroker::Default();
  bag() += broker.Receive<Message>([this](const Message& m) {
    // A message without a record is ignored and the last display stays.
    if (m.BallData) Show(*m.BallData);
  });
  bag() += broker.Receive<ReviveMessage>([this](const ReviveMessage& m) {
    if (!m.Life) OnLifeUsed();
  });
}

void HealthUI::Show(const ::rb::BallData& ball) {
  if (Text* life = _life.Get()) life->SetText("x" + std::to_string(ball.life));
  for (Ref<Image>* icon : {&_icon, &_icon2})
    if (Image* image = icon->Get()) image->SetSprite(ball.icon);
  // With five images and health 3, images 0 to 2 get `_on`, and 3 and 4 get `_off`. The cast keeps
  // the comparison signed, so a negative health lights none.
  for (std::size_t i = 0; i < _health.size(); ++i)
    if (Image* point = _health[i].Get()) point->SetSprite(static_cast<int>(i) < ball.health ? _on : _off);
  if (Text* heart = _heart.Get()) {
    // At 3 the counter is hidden; at 4 it shows "x4".
    bool shown = ball.health > 3;
    heart->gameObject().SetActive(shown);
    heart->SetText("x" + std::to_string(ball.health));
    if (auto* anim = heart->GetComponent<TweenAnimation>()) {
      if (shown) anim->DoRestart();
      else anim->DoPause();
    }
  }
}

void HealthUI::OnLifeUsed() {
  TweenAnimation* eff = _iconEff.Get();
  if (!eff) return;
  // Scale goes back to 1 so a replay does not start from the size an earlier run left.
  eff->transform().SetLocalScale({1, 1, 1});
  eff->gameObject().SetActive(true);
  eff->DoRestart();
}

}  // namespace rb
