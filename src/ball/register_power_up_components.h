#pragma once

namespace rb {

// Registers the power-up displays and the key follower by class name (the pickups
// are level elements).
void RegisterPowerUpComponents();

}  // namespace rb
