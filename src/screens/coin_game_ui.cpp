/*
 * Mirrors the running level's coin count into a text and restarts that text's tween for each value
 * received.
 */
#include "screens/coin_game_ui.h"

#include <string>

#include "flow/game_data.h"
#include "platform/tween/tween_animation.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace rb {

void CoinGameUI::Describe(TypeBuilder<CoinGameUI>& t) {
  t.Field("_amount", &CoinGameUI::_amount).Field("_icon", &CoinGameUI::_icon);
}

void CoinGameUI::Start() {
  bag() += GameData::Instance().CoinInMap().Subscribe([this](const int& coins) {
    // The text is looked up again for each value, and a null one skips the update.
    Text* amount = _amount.Get();
    if (!amount) return;
    if (auto* pop = amount->GetComponent<TweenAnimation>()) pop->DoRestart();
    amount->SetText("x" + std::to_string(coins));
  });
}

}  // namespace rb
