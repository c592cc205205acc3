#pragma once

#include "core/reactive_property.h"

namespace rb {

// The player's sound and music switches, "Sound" and "Music" (1 = on, the default).
// They sit here, below the game state, so the sound manager can follow them without
// seeing the level flow; GameData hands them out as its Sound and Music.
class SoundSwitches {
 public:
  static BoolReactiveProperty& Sound();
  static BoolReactiveProperty& Music();
  // Drops both, so the next read starts from the store again.
  static void ResetForTests();
};

}  // namespace rb
