/*
 * Enters eight shop and skin component classes in the component registry, each under a fixed
 * string that does not follow a later renaming of the class.
 */
#include "menus/register_shop_components.h"

#include "menus/cell_item_selected.h"
#include "menus/cell_selected_ball.h"
#include "menus/coin_menu_ui.h"
#include "menus/item_holder_ui.h"
#include "menus/item_skin.h"
#include "menus/popup_new_ball.h"
#include "menus/popup_notify_receive_ball.h"
#include "menus/popup_selected_ball.h"
#include "platform/scene/component_registry.h"

namespace rb {

void RegisterShopComponents() {
  auto& r = ComponentRegistry::Instance();
  r.Register<PopupSelectedBall>("PopupSelectedBall");
  // PopupSelectedBall looks for this component on each cell it instantiates and puts an empty
  // placeholder in the list when it is absent.
  r.Register<CellSelectedBall>("CellSelectedBall");
  r.Register<PopupNewBall>("PopupNewBall");
  r.Register<PopupNotifyReceiveBall>("PopupNotifyReceiveBall");
  r.Register<CellItemSelected>("CellItemSelected");
  r.Register<CoinMenuUI>("CoinMenuUI");
  r.Register<ItemHolderUI>("ItemHolderUI");
  r.Register<ItemSkin>("ItemSkin");
}

}  // namespace rb
