#pragma once

#include <string>

#include "core/subscription.h"

namespace rb {

class Scene;

// Starts level `level` as if a menu had chosen it: finds its world among
// "Data/Chapter/Chapter N", sets the game state and publishes the play message
// on the next frame (once the scene's components have started); keep the
// returned subscription until then. Inactive, with the reason logged and written to
// `error`, when no world holds that level or its map template is missing; the game
// state is then left as it was.
Subscription StartLevelDirectly(Scene& scene, int level, std::string* error = nullptr);

// Starts the map template `path` (a gallery such as "Galleries/Elements") outside the
// worlds, under the first world's backdrop; see GameData::PlayMapOutsideWorlds. Inactive,
// with the reason logged and written to `error`, when the template does not exist.
Subscription StartMapDirectly(Scene& scene, const std::string& path, std::string* error = nullptr);

}  // namespace rb
