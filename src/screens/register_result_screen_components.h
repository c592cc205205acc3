#pragma once

namespace rb {

// Registers the win, lose and continue screens and the star display by class name.
void RegisterResultScreenComponents();

}  // namespace rb
