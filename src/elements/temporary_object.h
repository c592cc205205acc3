#pragma once

#include <string>

#include "core/vec.h"
#include "platform/scene/object_ref.h"

namespace rb {

class GameObject;
class Scene;

// An instance of `path` at `position` that the scene destroys `seconds` later; null
// when the path is empty or does not build.
GameObject* ShowTemporary(Scene& scene, const ResourcePath& path, Vec3 position, double seconds);

// Floating labels live in the world, so their text is the first world text in them.
void SetFirstText(GameObject& object, const std::string& text);

}  // namespace rb
