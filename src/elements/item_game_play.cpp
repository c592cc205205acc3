/*
 * Carries a pickup from touch to reward. The trigger callback set up in Start sends the player's
 * collider to OnPlayerEnter, which calls the subclass's Add at once or after a rewarded video, and
 * a magnet's collider to _magnet, which wakes Update to pull the pickup along. Update rests again
 * as soon as there is nothing to follow. Subclasses that override Start must call this one, or the
 * trigger is never connected.
 */
#include "elements/item_game_play.h"

#include "elements/temporary_object.h"
#include "flow/level_messages.h"
#include "core/message_broker.h"
#include "services/tracking_manager.h"
#include "services/ads_manager.h"

#include "elements/character_lookup.h"
#include "platform/base/log.h"
#include "platform/scene/resources.h"
#include "platform/scene/scene.h"
#include "platform/scene/time.h"
#include "platform/tween/transform_tweens.h"

namespace rb {

void ItemGamePlay::Describe(TypeBuilder<ItemGamePlay>& t) {
  t.Field("_duration", &ItemGamePlay::_duration)
      .Field("_ease", &ItemGamePlay::_ease)
      .Field("_col", &ItemGamePlay::_col)
      .Field("_hasAds", &ItemGamePlay::_hasAds)
      .Field("_iconAds", &ItemGamePlay::_iconAds)
      .Field("_notifyTxtAds", &ItemGamePlay::_notifyTxtAds);
}

void ItemGamePlay::Awake() {
  _trigger = HandleTo(_col ? _col.Get() : GetComponent<Collider2D>());
  // Update only pulls towards a magnet: a level's many pickups wait outside the frame.
  SetPhaseResting(kUpdatePhase, true);
}

void ItemGamePlay::Start() {
  PrepareTemporary(*this, _notifyTxtAds, kLabelsAtMost);
  Collider2D* trigger = _trigger.Get();
  if (!trigger) {
    Log::Error("Pickup \"" + gameObject().name + "\" has no trigger collider; the ball cannot take it");
    return;
  }
  trigger->SetEnabled(true);
  bag() += trigger->onTriggerEnter().Connect([this](Collider2D& other) {
    Collider2D* self = _trigger.Get();
    // Checked on each contact, because one collider may already have taken the pickup when another
    // enters.
    if (!self || !IsArmed(*self)) return;
    if (HasTag(other, "Player")) OnPlayerEnter(other);
    else if (HasTag(other, "Magnet") && AttractedByMagnet()) {
      _magnet = HandleTo(&other);
      // Update was put to rest in Awake, so the pull starts only once it is woken here; a later
      // magnet replaces the earlier one.
      SetPhaseResting(kUpdatePhase, false);
    }
  });
}

void ItemGamePlay::Update() {
  Collider2D* magnet = _magnet.Get();
  if (!magnet) {
    SetPhaseResting(kUpdatePhase, true);
    return;
  }
  Collider2D* self = _trigger.Get();
  // Taken, or the magnet ran out: the pickup stays where it is.
  if (!self || !IsArmed(*self) || !IsArmed(*magnet)) {
    // With the handle dropped, only a new trigger entry can start the pull again.
    _magnet.Reset();
    SetPhaseResting(kUpdatePhase, true);
    return;
  }
  Vec3 here = transform().position();
  Vec3 target = magnet->transform().position();
  Vec3 gap = target - here;
  float distance = gap.Length();
  float step = kMagnetSpeed * static_cast<float>(time().deltaTime);
  // At 0.02 s a frame the step is 8 * 0.02 = 0.16 units, so a gap of 2 closes by 0.08 of itself. A
  // gap within one step snaps to the target, which prevents overshoot and a division by zero.
  if (distance <= step || distance < 1e-5f) transform().SetPosition({target.x, target.y, here.z});
  else transform().SetPosition(here + gap * (step / distance));
}

void ItemGamePlay::OnPlayerEnter(Collider2D& other) {
  // Stored before Add runs, because subclasses find the player through touchingCollider().
  _touching = HandleTo(&other);
  if (!_hasAds) {
    Add();
    return;
  }
  auto& ads = AdsManager::Instance();
  if (!ads.IsReadyRewardVideo()) {
    ShowFloating(_notifyTxtAds, 0.4f, 3);
    return;
  }
  if (TrackingManager* tracking = TrackingManager::instance; tracking && !VideoPlacement().empty())
    tracking->LogWith("ads_reward", "ads_reward_param", VideoPlacement());
  // The facade stops the game clock when the video opens and restarts it after the
  // answer, so a video that fails to open cannot leave the level frozen.
  Handle<ItemGamePlay> self = HandleTo(this);
  ads.ShowRewardedVideo([self](bool rewarded) {
    ItemGamePlay* item = self.Get();
    // An unfinished video leaves the trigger as it was, so the ball can touch the pickup again.
    if (!item || !rewarded) return;
    MessageBroker::Default().Publish(CompleteAdsMessage{});
    item->Add();
  });
}

void ItemGamePlay::DisableTrigger() {
  if (Collider2D* trigger = _trigger.Get()) trigger->SetEnabled(false);
}

void ItemGamePlay::FlyAway(float height) {
  Vec3 up = transform().position() + Vec3{0, height, 0};
  // Both tweens start together with the same duration and ease, so the pickup reaches zero size as
  // it reaches the top.
  DoMove(transform(), up, _duration).SetEase(_ease);
  DoScale(transform(), 0.0f, _duration).SetEase(_ease);
}

GameObject* ItemGamePlay::ShowFloating(const ResourcePath& path, float yOffset, double seconds) {
  return ShowTemporary(*this, path, transform().position() + Vec3{0, yOffset, 0}, seconds);
}

}  // namespace rb
