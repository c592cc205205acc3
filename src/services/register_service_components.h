#pragma once

namespace rb {

// Registers the components of the services folder (the rewarded-video overlay).
void RegisterServiceComponents();

}  // namespace rb
