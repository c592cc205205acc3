#pragma once

#include "elements/item_game_play.h"
#include "flow/i_camera_user.h"

namespace rb {

// A star of the level: adds one to GameData::StarOnMap once, then flies up and vanishes.
class Star : public ItemGamePlay, public ICameraUser {
 public:
  static void Describe(TypeBuilder<Star>& t) { t.Inherit<ItemGamePlay>(); }

  // The map hands every star the camera; stars have no use for it.
  void SetCam(CameraManager* cam) override;

 protected:
  void Add() override;
  bool AttractedByMagnet() const override { return true; }
};

}  // namespace rb
