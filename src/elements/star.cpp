/*
 * Add raises the shared StarOnMap count, sounds if a manager exists, then calls DisableTrigger
 * before FlyAway.
 */
#include "elements/star.h"

#include "flow/game_data.h"
#include "sound/sound_manager.h"

namespace rb {

void Star::SetCam(CameraManager*) {}

void Star::Add() {
  auto& stars = GameData::Instance().StarOnMap();
  stars.SetValue(stars.Value() + 1);
  if (auto* s = SoundManager::Instance()) s->Star();
  DisableTrigger();
  FlyAway(2);
}

}  // namespace rb
