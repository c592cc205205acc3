#pragma once

namespace rb {

// Spins, shakes, punches and the moving backgrounds.
void RegisterMotionEffectComponents();

}  // namespace rb
