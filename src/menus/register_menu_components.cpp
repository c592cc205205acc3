/*
 * Ties four menu component classes to fixed strings in the component registry; the string is
 * separate from the class name, so renaming a class leaves it unchanged.
 */
#include "menus/register_menu_components.h"

#include "menus/cell_level_ui.h"
#include "menus/cell_world_ui.h"
#include "menus/menu_level_popup.h"
#include "menus/menu_world_popup.h"
#include "platform/scene/component_registry.h"

namespace rb {

void RegisterMenuComponents() {
  auto& r = ComponentRegistry::Instance();
  r.Register<MenuWorldPopup>("MenuWorldPopup");
  r.Register<CellWorldUi>("CellWorldUi");
  r.Register<MenuLevelPopup>("MenuLevelPopup");
  r.Register<CellLevelUI>("CellLevelUI");
}

}  // namespace rb
