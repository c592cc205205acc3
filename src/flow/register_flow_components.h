#pragma once

namespace rb {

// Registers the game-flow components (and the analytics component) by class name.
void RegisterFlowComponents();

}  // namespace rb
