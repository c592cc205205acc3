#pragma once

#include "platform/scene/field_traits.h"

namespace rb {

// The two commands a switch sends. A lever sends one and flips to the other; a
// plate sends its default while pressed and the other once released.
enum class RemoteState { State1 = 0, State2 = 1 };
RB_ENUM_NAMES(RemoteState, {{RemoteState::State1, "State1"}, {RemoteState::State2, "State2"}});

inline RemoteState Other(RemoteState s) { return s == RemoteState::State1 ? RemoteState::State2 : RemoteState::State1; }

// A device a switch drives. Commands arrive synchronously inside the use button's
// callback or the plate's contact callback.
class IObjectRemoted {
 public:
  virtual ~IObjectRemoted() = default;
  virtual void DoRemote(RemoteState state) = 0;
};

// The picture of a switch that shows whether it is held down.
class IAnimRemote {
 public:
  virtual ~IAnimRemote() = default;
  virtual void Press(bool press) = 0;
};

}  // namespace rb
