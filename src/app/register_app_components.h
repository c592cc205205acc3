#pragma once

namespace rb {

// Registers the component types of the game and of the program itself; idempotent.
void RegisterAppComponents();

}  // namespace rb
