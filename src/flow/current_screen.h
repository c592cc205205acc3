#pragma once

#include "core/signal.h"
#include "flow/type_screen.h"

namespace rb {

// The screen the player is on: read and written as a plain value. Every write is
// also reported, so a run's log sees a screen that opens and is covered by the next
// one within the same frame (the rating screen over the win screen).
class CurrentScreen {
 public:
  CurrentScreen& operator=(TypeScreen screen) {
    _value = screen;
    _written.Emit(screen);
    return *this;
  }
  operator TypeScreen() const { return _value; }
  TypeScreen Value() const { return _value; }
  Signal<TypeScreen>& written() { return _written; }

 private:
  TypeScreen _value = TypeScreen::game_play;
  Signal<TypeScreen> _written;
};

}  // namespace rb
