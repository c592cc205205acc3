#pragma once

#include "elements/item_game_play.h"

namespace rb {

// The heart pickup: the ball touching it gets one health point back (when it
// lacks some) and laughs; the heart flies up and shrinks away.
class Heart : public ItemGamePlay {
 public:
  static void Describe(TypeBuilder<Heart>& t);

  void Add() override;

 private:
  Ref<GameObject> _icon;
  Ref<GameObject> _bubble;
};

}  // namespace rb
