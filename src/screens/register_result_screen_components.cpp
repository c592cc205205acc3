/*
 * Pairs the level-end component types with string names in the shared ComponentRegistry; each name
 * equals its class name, and the compiler does not check that.
 */
#include "screens/register_result_screen_components.h"

#include "platform/scene/component_registry.h"
#include "screens/popup_continue.h"
#include "screens/popup_lose.h"
#include "screens/popup_win.h"
#include "screens/star_win_ui.h"

namespace rb {

void RegisterResultScreenComponents() {
  auto& r = ComponentRegistry::Instance();
  r.Register<PopupWin>("PopupWin");
  r.Register<StarWinUI>("StarWinUI");
  r.Register<PopupContinue>("PopupContinue");
  r.Register<PopupLose>("PopupLose");
}

}  // namespace rb
