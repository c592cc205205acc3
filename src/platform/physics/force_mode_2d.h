#pragma once

namespace rb {

// How AddForce and AddTorque act on a body.
enum class ForceMode2D {
  Force,    // continuous: newtons (or N·m) applied over the next fixed step
  Impulse,  // at once: N·s (or N·m·s), changes the velocity immediately
};

}  // namespace rb
