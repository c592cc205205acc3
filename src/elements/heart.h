#pragma once

#include "elements/item_game_play.h"

namespace rb {

// The heart pickup: the ball touching it gets one health point back (when it
// lacks some) and laughs; the heart flies up and shrinks away.
class Heart : public ItemGamePlay {
 public:
  static void Describe(TypeBuilder<Heart>& t);

  void Add() override;

 protected:
  // With _hasAds the heart is given only after a rewarded video watched to the end.
  std::string VideoPlacement() const override { return "item_heart_in_gameplay"; }

 private:
  Ref<GameObject> _icon;
  Ref<GameObject> _bubble;
};

}  // namespace rb
