#pragma once

#include <string>

#include "platform/physics/collider_2d.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/object_ref.h"
#include "platform/scene/type_builder.h"
#include "platform/tween/ease.h"

namespace rb {

// Base of every pickup. Its trigger (`_col`, the object's own collider unless set)
// reacts to colliders tagged "Player": a free pickup is given at once (Add), one
// with `_hasAds` only after a rewarded video. Subclasses give the item in Add and
// usually end with FlyAway. Collectibles that answer the ball's magnet drift
// towards a reach tagged "Magnet" that overlaps them until the ball takes them.
class ItemGamePlay : public Component {
 public:
  static constexpr float kMagnetSpeed = 8;  // world units per second
  // Floating notices readied at Start, one per pickup up to this many for a level: a row
  // of pickups taken quickly shows several at once.
  static constexpr int kLabelsAtMost = 16;

  static void Describe(TypeBuilder<ItemGamePlay>& t);

  // The trigger; null when the object has no collider.
  Collider2D* col() const { return _trigger.Get(); }
  // The ball's collider that touched the pickup last; null before a touch or once it is gone.
  Collider2D* touchingCollider() const { return _touching.Get(); }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

  // Gives the item to the ball that touched it.
  virtual void Add() = 0;
  // The ball entered the trigger: remember it, then give the item or offer the video.
  // Gives the item at once, or after a rewarded video watched to the end when
  // `_hasAds` (no video ready: a notice, and the item stays to be touched again).
  virtual void OnPlayerEnter(Collider2D& other);
  // The analytics placement of the item's video; empty logs nothing.
  virtual std::string VideoPlacement() const { return ""; }
  // Stars and coins answer the magnet; items the player chooses to take do not.
  virtual bool AttractedByMagnet() const { return false; }

  // Switches the trigger off, so the pickup is taken once.
  void DisableTrigger();
  // Moves the pickup `height` world units up and scales it to zero, over `_duration` with `_ease`.
  void FlyAway(float height);
  // Builds `path` `yOffset` above the pickup (no rotation) and destroys it after `seconds`.
  // Null when the path is empty or the template cannot be built.
  GameObject* ShowFloating(const ResourcePath& path, float yOffset, double seconds);

  float _duration = 1;  // seconds of the pick-up tweens
  Ease _ease = Ease::OutBounce;
  Ref<Collider2D> _col;
  bool _hasAds = false;
  Ref<GameObject> _iconAds;    // the video badge, shown by the template
  ResourcePath _notifyTxtAds;  // floating notice (coins use it for their amount label)

 private:
  Handle<Collider2D> _trigger;
  Handle<Collider2D> _touching;
  Handle<Collider2D> _magnet;  // the magnet reach pulling this pickup
};

}  // namespace rb
