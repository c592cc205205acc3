/*
 * Adds three more name-to-type bindings to the shared component registry, alongside those made for
 * the ball itself.
 */
#include "ball/register_power_up_components.h"

#include "ball/item_follower.h"
#include "ball/life_gameplay_ui.h"
#include "ball/magnet_gameplay_ui.h"
#include "platform/scene/component_registry.h"

namespace rb {

void RegisterPowerUpComponents() {
  auto& r = ComponentRegistry::Instance();
  r.Register<MagnetGameplayUI>("MagnetGameplayUI");
  // Spelled with a final "Ui", unlike the "UI" of the magnet display.
  r.Register<LifeGameplayUi>("LifeGameplayUi");
  r.Register<ItemFollower>("ItemFollower");
}

}  // namespace rb
