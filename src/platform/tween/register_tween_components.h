#pragma once

namespace rb {

// Registers the tween components ("TweenAnimation") with the ComponentRegistry.
void RegisterTweenComponents();

}  // namespace rb
