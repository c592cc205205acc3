#pragma once

#include <string>

#include "core/vec.h"
#include "platform/scene/object_ref.h"

namespace rb {

class Component;
class GameObject;

// Puts what `source` leaves in the world (released objects, shots, explosions, labels)
// under the top of its hierarchy, the level map, keeping its world place: it then dies
// with the level instead of living on into the next one. Nothing when `source` is a root.
void KeepWithLevel(GameObject& left, const Component& source);

// An instance of `path` at world `position`, kept with `source`'s level, that goes
// `seconds` later (kept for the next showing when it can be); null when the path is
// empty or does not build.
GameObject* ShowTemporary(Component& source, const ResourcePath& path, Vec3 position, double seconds);

// Readies one more `path` to be shown without building anything then, up to `most` for
// the level; for Start, when an element knows what it will show.
void PrepareTemporary(Component& source, const ResourcePath& path, int most);
// Explosions readied for a level: each element that can blow up asks for one.
inline constexpr int kExplosionsReadied = 4;

// Floating labels live in the world, so their text is the first world text in them.
void SetFirstText(GameObject& object, const std::string& text);

}  // namespace rb
