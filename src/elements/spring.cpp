/*
 * Awake finds the collider and the coil's skeleton, Start subscribes to the trigger, and OnEnter
 * judges each tagged entry by its body's vertical speed.
 */
#include "elements/spring.h"

#include "ball/player.h"
#include "elements/character_lookup.h"
#include "platform/base/log.h"
#include "platform/physics/rigidbody_2d.h"

namespace rb {

void Spring::Awake() {
  _col = HandleTo(GetComponent<Collider2D>());
  _anim = HandleTo(gameObject().GetComponentInChildren<SkeletonAnimation>());
}

void Spring::Start() {
  Collider2D* col = _col.Get();
  if (!col) {
    Log::Error("Spring \"" + gameObject().name + "\" has no trigger collider; it throws nothing");
    return;
  }
  bag() += col->onTriggerEnter().Connect([this](Collider2D& other) {
    if (HasTag(other, "Player")) OnEnter(other);
  });
}

void Spring::OnEnter(Collider2D& other) {
  // The comparison is strict: a fall at -0.6 throws, one at exactly -0.5 does not.
  Rigidbody2D* body = other.attachedRigidbody();
  // Only a ball coming down is thrown; one rising or resting into the coil is not.
  if (!body || !(body->velocity().y < kMinFallSpeed)) return;
  // The coil is optional: without a skeleton the player is still thrown.
  if (SkeletonAnimation* anim = _anim.Get()) anim->SetAnimation(0, kAnimation, false);
  if (Player* player = other.gameObject().GetComponentInParent<Player>()) player->JumpSpring();
}

}  // namespace rb
