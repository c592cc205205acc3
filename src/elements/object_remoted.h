#pragma once

#include "elements/i_object_remoted.h"
#include "platform/scene/component.h"

namespace rb {

// Base of the remote-driven doors.
class ObjectRemoted : public Component, public IObjectRemoted {
 public:
  // A door's configured starting position.
  enum class State { Pos1 = 0, Pos2 = 1 };
};

RB_ENUM_NAMES(ObjectRemoted::State, {{ObjectRemoted::State::Pos1, "Pos1"}, {ObjectRemoted::State::Pos2, "Pos2"}});

}  // namespace rb
