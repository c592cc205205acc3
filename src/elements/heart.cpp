/*
 * Gives the heart's reward on top of the ItemGamePlay touch flow, which records the collider that
 * Add finds the player through.
 */
#include "elements/heart.h"

#include "ball/player.h"
#include "core/message_broker.h"
#include "flow/level_messages.h"
#include "sound/sound_manager.h"

namespace rb {

namespace {
constexpr float kFlyUp = 3;
}  // namespace

void Heart::Describe(TypeBuilder<Heart>& t) {
  t.Inherit<ItemGamePlay>().Field("_icon", &Heart::_icon).Field("_bubble", &Heart::_bubble);
}

void Heart::Add() {
  Collider2D* trigger = col();
  // The disabled trigger doubles as the taken mark, so a second Add, such as one from a later
  // video answer, gives nothing.
  if (trigger && !trigger->enabled()) return;  // taken already
  if (auto* s = SoundManager::Instance()) s->Star();
  DisableTrigger();
  Collider2D* touched = touchingCollider();
  if (Player* player = touched ? touched->gameObject().GetComponentInParent<Player>() : nullptr) {
    player->AddHealth(1);
    player->Laugh();
  }
  FlyAway(kFlyUp);
}

}  // namespace rb
