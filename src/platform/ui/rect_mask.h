#pragma once

#include "platform/scene/component.h"
#include "platform/scene/type_builder.h"

namespace rb {

// Its object's children draw clipped to the object's rect (a viewport that
// shows part of something larger). Needs a RectTransform on the same object.
class RectMask : public Component {
 public:
  static void Describe(TypeBuilder<RectMask>&) {}
};

}  // namespace rb
