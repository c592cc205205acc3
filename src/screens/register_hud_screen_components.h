#pragma once

namespace rb {

// Registers the pause, settings, language and rating screens and the gameplay HUD for templates.
void RegisterHudScreenComponents();

}  // namespace rb
