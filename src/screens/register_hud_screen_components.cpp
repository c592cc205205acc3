/*
 * Fills the shared ComponentRegistry with string names paired to component types, so that a HUD or
 * popup component can be looked up by name.
 */
#include "screens/register_hud_screen_components.h"

#include "platform/scene/component_registry.h"
#include "screens/coin_game_ui.h"
#include "screens/demonstration_label.h"
#include "screens/game_play_ui.h"
#include "screens/pause_shortcuts.h"
#include "screens/popup_assist.h"
#include "screens/popup_controls.h"
#include "screens/popup_pause.h"
#include "screens/popup_rating.h"
#include "screens/popup_select_langague.h"
#include "screens/popup_setting.h"
#include "screens/star_game_ui.h"

namespace rb {

void RegisterHudScreenComponents() {
  auto& r = ComponentRegistry::Instance();
  // Each string repeats its class name exactly, as in PopupSelectLangague. The compiler does not
  // compare the two, so renaming a class leaves its string, and the templates that use it,
  // unchanged.
  r.Register<PopupPause>("PopupPause");
  r.Register<PauseShortcuts>("PauseShortcuts");
  r.Register<PopupSetting>("PopupSetting");
  r.Register<PopupControls>("PopupControls");
  r.Register<PopupAssist>("PopupAssist");
  r.Register<PopupSelectLangague>("PopupSelectLangague");
  r.Register<PopupRating>("PopupRating");
  r.Register<GamePlayUi>("GamePlayUi");
  r.Register<StarGameUI>("StarGameUI");
  r.Register<CoinGameUI>("CoinGameUI");
  r.Register<DemonstrationLabel>("DemonstrationLabel");
}

}  // namespace rb
