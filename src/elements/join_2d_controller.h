#pragma once

#include "core/vec.h"
#include "platform/scene/component.h"
#include "platform/scene/field_traits.h"
#include "platform/scene/type_builder.h"

namespace rb {

// Base of the joint drivers: the axis they watch and the two ends of the travel.
class Join2dController : public Component {
 public:
  // The numbers are stored in level templates.
  enum class AxisMove { X = 0, Y = 1, Free = 2 };

  static void Describe(TypeBuilder<Join2dController>& t);

  AxisMove axisMove() const { return _axisMove; }
  Vec2 pos1() const { return _pos1; }
  Vec2 pos2() const { return _pos2; }
  // Template-editing aid: both ends at the current position.
  void ResetPosAnchor() { _pos1 = _pos2 = transform().position().xy(); }

 protected:
  void Update() override { Drive(); }
  // The per-frame work of a driver; the base drives nothing.
  virtual void Drive() {}

  AxisMove _axisMove = AxisMove::X;
  Vec2 _pos1;  // world units
  Vec2 _pos2;
};

RB_ENUM_NAMES(Join2dController::AxisMove, {{Join2dController::AxisMove::X, "X"},
                                           {Join2dController::AxisMove::Y, "Y"},
                                           {Join2dController::AxisMove::Free, "Free"}});

inline void Join2dController::Describe(TypeBuilder<Join2dController>& t) {
  t.Field("_axisMove", &Join2dController::_axisMove)
      .Field("_pos1", &Join2dController::_pos1)
      .Field("_pos2", &Join2dController::_pos2);
}

}  // namespace rb
