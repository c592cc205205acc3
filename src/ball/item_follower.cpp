/*
 * Eases the object toward its target by a share of the remaining gap; the share is per frame, not
 * per second.
 */
#include "ball/item_follower.h"

#include <algorithm>

#include "platform/scene/transform.h"

namespace rb {

void ItemFollower::Describe(TypeBuilder<ItemFollower>& t) {
  t.Field("_offset", &ItemFollower::_offset)
      .Field("_target", &ItemFollower::_target)
      .Field("_moothSpeed", &ItemFollower::_moothSpeed);
}

void ItemFollower::SetTarget(Transform& trans) { _target.target = trans.gameObject().handle(); }

void ItemFollower::Update() {
  GameObject* target = _target.Get();
  if (!target) return;
  Vec3 here = transform().position();
  Vec3 goal = target->transform().position() + _offset;
  // With 0.5, a gap of 8 shrinks to 4, 2, then 1. The clamp keeps a larger setting from
  // overshooting the goal.
  transform().SetPosition(here + (goal - here) * std::clamp(_moothSpeed, 0.0f, 1.0f));
}

}  // namespace rb
