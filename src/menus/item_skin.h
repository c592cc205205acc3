#pragma once

#include <memory>

#include "elements/item_game_play.h"
#include "progress/ball_data.h"

namespace rb {

class SpriteRenderer;

// A level pickup that dresses the ball in a skin the player does not own, for the
// rest of the level; the win screen then offers or gives the skin. With every
// candidate skin owned the pickup removes itself when the level starts.
class ItemSkin : public ItemGamePlay {
 public:
  static void Describe(TypeBuilder<ItemSkin>& t);

  void Add() override;
  // The skin this pickup offers; null before Start or when none is left.
  const std::shared_ptr<BallData>& itemSkin() const { return _itemSkin; }

 protected:
  void Start() override;
  void OnPlayerEnter(Collider2D& other) override;

 private:
  std::shared_ptr<BallData> ChooseSkin() const;

  Ref<SpriteRenderer> _icon;
  bool _oneSkin = false;
  BallData::Skin _selectSkin = BallData::Skin::Main_ball_01;
  bool _receiveStraight = false;

  std::shared_ptr<BallData> _itemSkin;
  Handle<Collider2D> _colPlayer;
};

}  // namespace rb
