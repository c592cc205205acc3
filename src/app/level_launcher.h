#pragma once

#include "core/subscription.h"

namespace rb {

class Scene;

// Starts level `level` as if a menu had chosen it: finds its world among
// "Data/Chapter/Chapter N", sets the game state and publishes the play message
// on the next frame (once the scene's components have started); keep the
// returned subscription until then. Inactive, with a logged error, when no
// world holds that level.
Subscription StartLevelDirectly(Scene& scene, int level);

}  // namespace rb
