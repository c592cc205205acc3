#pragma once

namespace rb {

// Registers the power-up pickups and their displays by class name.
void RegisterPowerUpComponents();

}  // namespace rb
