/*
 * Credits the coin's amount to the map's counter, then disables its trigger and starts the sound,
 * the flight and the label.
 */
#include "elements/coin.h"

#include <string>

#include "core/saturating.h"
#include "flow/game_data.h"
#include "elements/temporary_object.h"
#include "sound/sound_manager.h"

namespace rb {

void Coin::Add() {
  auto& coins = GameData::Instance().CoinInMap();
  // Saturating addition stops at the limit instead of wrapping.
  coins.SetValue(SaturatingAdd(coins.Value(), _amountCoin));
  DisableTrigger();
  if (auto* s = SoundManager::Instance()) s->coin();
  FlyAway(3);
  if (GameObject* label = ShowFloating(_notifyTxtAds, 0.4f, 3)) SetFirstText(*label, "+" + std::to_string(_amountCoin));
}

}  // namespace rb
