#pragma once

#include "elements/item_game_play.h"

namespace rb {

// The extra-life pickup: one more life item in the stock (spent by the continue
// screen), a laugh from the ball and a floating notice. With `_hasAds` it is given
// only after a rewarded video watched to the end.
class Life : public ItemGamePlay {
 public:
  static constexpr float kFlyUp = 3;            // world units
  static constexpr double kNoticeSeconds = 4;   // life notice on screen

  static void Describe(TypeBuilder<Life>& t);

 protected:
  std::string VideoPlacement() const override { return "item_life_in_gameplay"; }
  void Add() override;

 private:
  ResourcePath _notifyTxt;  // shown 0.4 above the pickup when taken
  Ref<GameObject> _icon;
  Ref<GameObject> _bubble;
};

}  // namespace rb
