#pragma once

#include "core/vec.h"
#include "platform/scene/component.h"
#include "platform/scene/object_ref.h"
#include "platform/scene/type_builder.h"

namespace rb {

class Transform;

// Trails a target: every frame it closes `_moothSpeed` (0..1) of the way to the
// target's position plus `_offset`. Without a target it stays where it is.
class ItemFollower : public Component {
 public:
  static void Describe(TypeBuilder<ItemFollower>& t);

  void SetTarget(Transform& trans);

 protected:
  void Update() override;

 private:
  Vec3 _offset;  // world units
  Ref<GameObject> _target;
  float _moothSpeed = 0.5f;
};

}  // namespace rb
