/*
 * Registers the two developer panel components with the shared component registry, each under its
 * own class name.
 */
#include "devtools/register_devtools_components.h"

#include "devtools/cheat_panel.h"
#include "devtools/update_speed_player.h"
#include "platform/scene/component_registry.h"

namespace rb {

void RegisterDevtoolsComponents() {
  auto& r = ComponentRegistry::Instance();
  r.Register<CheatPanel>("CheatPanel");
  r.Register<UpdateSpeedPlayer>("UpdateSpeedPlayer");
}

}  // namespace rb
