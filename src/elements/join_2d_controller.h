#pragma once

#include "core/vec.h"
#include "platform/scene/component.h"
#include "platform/scene/field_traits.h"
#include "platform/scene/type_builder.h"

namespace rb {

// Base of the joint drivers: the axis a driven body travels along and the two ends
// of its travel, in world units.
class Join2dController : public Component {
 public:
  enum class AxisMove { X = 0, Y = 1, Free = 2 };

  // Both ends to where the body stands now (a template-editing aid).
  void ResetPosAnchor();

  AxisMove axisMove() const { return _axisMove; }
  Vec2 pos1() const { return _pos1; }
  Vec2 pos2() const { return _pos2; }

 protected:
  template <typename Self>
  static void DescribeBase(TypeBuilder<Self>& t) {
    t.Field("_axisMove", &Self::_axisMove).Field("_pos1", &Self::_pos1).Field("_pos2", &Self::_pos2);
  }

  void Update() override { UpdateJoint(); }
  // Each frame; the base does nothing.
  virtual void UpdateJoint() {}

  AxisMove _axisMove = AxisMove::X;
  Vec2 _pos1{0, 0};
  Vec2 _pos2{0, 0};
};

RB_ENUM_NAMES(Join2dController::AxisMove, {{Join2dController::AxisMove::X, "X"},
                                           {Join2dController::AxisMove::Y, "Y"},
                                           {Join2dController::AxisMove::Free, "Free"}});

}  // namespace rb
