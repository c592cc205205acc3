#pragma once

#include "elements/item_game_play.h"

namespace rb {

// The magnet pickup: one more magnet in the stock, used at once, so the ball's
// magnet reach runs for its full time from the touch. With `_hasAds` it is given
// only after a rewarded video watched to the end.
class Magnet : public ItemGamePlay {
 public:
  static constexpr float kFlyUp = 3;  // world units

  static void Describe(TypeBuilder<Magnet>& t);

 protected:
  std::string VideoPlacement() const override { return "item_magnet_in_gameplay"; }
  void Add() override;

 private:
};

}  // namespace rb
