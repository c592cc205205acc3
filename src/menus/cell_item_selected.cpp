/*
 * Sells one item, Magnet or Life, taken from the GameData instance. Start fills the texts and
 * hooks up two buttons. The coin path settles the balance at once inside a store transaction,
 * while the ads path finishes later in the video callback, which holds what it needs because the
 * cell may be gone by then.
 */
#include "menus/cell_item_selected.h"

#include <string>

#include "core/saturating.h"
#include "flow/game_data.h"
#include "platform/store/store_transaction.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progress/game_storage.h"
#include "services/ads_manager.h"
#include "services/tracking_manager.h"

namespace rb {

void CellItemSelected::Describe(TypeBuilder<CellItemSelected>& t) {
  t.Field("_itemType", &CellItemSelected::_itemType)
      .Field("_icon", &CellItemSelected::_icon)
      .Field("_adsBtn", &CellItemSelected::_adsBtn)
      .Field("_coinBtn", &CellItemSelected::_coinBtn)
      .Field("_name", &CellItemSelected::_name)
      .Field("_coinTxt", &CellItemSelected::_coinTxt)
      .Field("_adsTxt", &CellItemSelected::_adsTxt);
}

// Any type other than Magnet gets the Life item, the same split Label uses.
std::shared_ptr<Item> CellItemSelected::TheItem() const {
  auto& data = GameData::Instance();
  return _itemType == Item::ItemType::Magnet ? data.Magnet() : data.Life();
}

void CellItemSelected::Start() {
  if (Button* coin = _coinBtn.Get()) bag() += coin->onClick().Connect([this] { ClickBuyCoin(); });
  if (Button* ads = _adsBtn.Get()) bag() += ads->onClick().Connect([this] { ClickAds(); });
  auto item = TheItem();
  if (!item) return;
  if (Text* name = _name.Get()) name->SetName(item->Name());
  if (Text* price = _coinTxt.Get()) price->SetText(std::to_string(item->Price()));
  if (Text* ads = _adsTxt.Get()) ads->SetText(item->AdsTxt());
  if (Image* icon = _icon.Get()) icon->SetSprite(item->Icon());
}

void CellItemSelected::ClickBuyCoin() {
  auto item = TheItem();
  if (!item) return;
  auto& coins = GameData::Instance().Coin();
  // The stock and the debit are kept together.
  StoreTransaction purchase(GameStorage::Store());
  // BuyCoin answers through rest: with 100 coins and a price of 30, rest 70 means bought, while an
  // unchanged 100 means nothing was taken and no purchase is tracked.
  int coin = coins.Value();
  int rest = coin;
  item->BuyCoin(coin, rest);
  if (rest < coin)
    if (TrackingManager* tracking = TrackingManager::instance) tracking->BuyItemInShop(std::string(Label()) + "_coin");
  coins.SetValue(rest);
}

void CellItemSelected::ClickAds() {
  auto item = TheItem();
  if (!item) return;
  if (TrackingManager* tracking = TrackingManager::instance)
    tracking->LogWith("ads_reward", "ads_reward_param", std::string("in_shop_item_") + EnumName(item->Type()));
  Handle<CellItemSelected> self = HandleTo(this);
  std::string label = std::string(Label()) + "_ads";
  // The shared item lets the purchase complete without the cell; self is used just to refresh the
  // text.
  AdsManager::Instance().ShowRewardedVideo([self, item, label](bool success) {
    if (!success) return;
    // This video completes a unit.
    if (SaturatingAdd(item->AmountAds(), 1) >= item->PriceAds())
      if (TrackingManager* tracking = TrackingManager::instance) tracking->BuyItemInShop(label);
    // Runs after the check above, which adds this video itself: with PriceAds 3 and AmountAds 2, 2
    // + 1 reaches 3 and is tracked. Calling BuyAds first could change the count being tested.
    item->BuyAds();
    if (CellItemSelected* cell = self.Get())
      if (Text* ads = cell->_adsTxt.Get()) ads->SetText(item->AdsTxt());
  });
}

}  // namespace rb
