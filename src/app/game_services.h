#pragma once

namespace rb {

class Engine;

// Points the game's process-wide objects at the engine's store and resources.
void BindGameServices(Engine& engine);
// Drops every process-wide game object (game state, skin catalogue, broker
// subscribers), so a test or a fresh engine starts clean.
void ResetGameState();

}  // namespace rb
