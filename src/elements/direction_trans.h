#pragma once

#include "elements/direction.h"
#include "platform/scene/component.h"
#include "platform/scene/type_builder.h"

namespace rb {

// Marks a cannon's spawn point with the direction its bullets fly.
class DirectionTrans : public Component {
 public:
  static void Describe(TypeBuilder<DirectionTrans>& t) { t.Field("_dir", &DirectionTrans::_dir); }

  rb::Direction Direction() const { return _dir; }

 private:
  rb::Direction _dir = rb::Direction::Left;
};

}  // namespace rb
