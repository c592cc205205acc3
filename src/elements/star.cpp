#include "elements/star.h"

#include "flow/game_data.h"

namespace rb {

void Star::SetCam(CameraManager*) {}

void Star::Add() {
  auto& stars = GameData::Instance().StarOnMap();
  stars.SetValue(stars.Value() + 1);
  DisableTrigger();
  FlyAway(2);
}

}  // namespace rb
