#pragma once

namespace rb {

// Registers the components of players' levels (the "My levels" screen).
void RegisterUserLevelComponents();

}  // namespace rb
