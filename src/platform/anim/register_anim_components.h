#pragma once

namespace rb {

// Registers the animation components ("SkeletonAnimation") with the ComponentRegistry.
void RegisterAnimComponents();

}  // namespace rb
