#pragma once

#include "elements/item_game_play.h"

namespace rb {

// A coin of the level: adds `_amountCoin` to GameData::CoinInMap once, flies up and
// shows "+amount" in the `_notifyTxtAds` label for 3 seconds.
class Coin : public ItemGamePlay {
 public:
  static void Describe(TypeBuilder<Coin>& t) {
    t.Inherit<ItemGamePlay>().Field("_amountCoin", &Coin::_amountCoin);
  }

  int amountCoin() const { return _amountCoin; }

 protected:
  void Add() override;
  bool AttractedByMagnet() const override { return true; }

 private:
  int _amountCoin = 1;
};

}  // namespace rb
