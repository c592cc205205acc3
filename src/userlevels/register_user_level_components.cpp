/*
 * Makes the popup known to the component registry under its own class name.
 */
#include "userlevels/register_user_level_components.h"

#include "platform/scene/component_registry.h"
#include "userlevels/popup_my_levels.h"

namespace rb {

void RegisterUserLevelComponents() { ComponentRegistry::Instance().Register<PopupMyLevels>("PopupMyLevels"); }

}  // namespace rb
