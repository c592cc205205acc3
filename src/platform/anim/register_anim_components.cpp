/*
 * Ties the name "SkeletonAnimation" to its C++ type in the shared ComponentRegistry.
 */
#include "platform/anim/register_anim_components.h"

#include "platform/anim/skeleton_animation.h"
#include "platform/scene/component_registry.h"

namespace rb {

void RegisterAnimComponents() { ComponentRegistry::Instance().Register<SkeletonAnimation>("SkeletonAnimation"); }

}  // namespace rb
