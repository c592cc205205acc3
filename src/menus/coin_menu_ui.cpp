/*
 * Writes the coin balance from GameData into a text and restarts that text's tween, if it has one,
 * whenever the Coin value notifies.
 */
#include "menus/coin_menu_ui.h"

#include <string>

#include "flow/game_data.h"
#include "platform/tween/tween_animation.h"
#include "platform/ui/text.h"

namespace rb {

void CoinMenuUI::Describe(TypeBuilder<CoinMenuUI>& t) { t.Field("_amount", &CoinMenuUI::_amount); }

void CoinMenuUI::Start() {
  bag() += GameData::Instance().Coin().Subscribe([this](int coin) {
    Text* amount = _amount.Get();
    if (!amount) return;
    amount->SetText(std::to_string(coin));
    if (auto* anim = amount->GetComponent<TweenAnimation>()) anim->DoRestart();
  });
}

}  // namespace rb
