/*
 * Enters TweenAnimation in the one shared ComponentRegistry, under a string equal to its class
 * name.
 */
#include "platform/tween/register_tween_components.h"

#include "platform/scene/component_registry.h"
#include "platform/tween/tween_animation.h"

namespace rb {

void RegisterTweenComponents() { ComponentRegistry::Instance().Register<TweenAnimation>("TweenAnimation"); }

}  // namespace rb
