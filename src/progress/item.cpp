/*
 * Sells units of an item for coins or for watched videos. BuyCoin raises the stock directly, while
 * BuyAds goes through SetAmountAds, which turns a full video count into one unit. The stock writes
 * itself to the store on every change; the video count is read from and written to the store each
 * time.
 */
#include "progress/item.h"

#include <climits>

#include "core/saturating.h"
#include "platform/store/key_value_store.h"
#include "platform/store/store_transaction.h"
#include "progress/game_storage.h"

namespace rb {

void Item::Describe(TypeBuilder<Item>& t) {
  t.Field("_amountDefault", &Item::_amountDefault);
  t.Field("_itemType", &Item::_itemType);
  t.Field("_price", &Item::_price);
  t.Field("_priceAds", &Item::_priceAds);
  t.Field("_icon", &Item::_icon);
  t.Field("_name", &Item::_name);
}

std::string Item::AmountKey() const { return std::string("amount_item_") + EnumName(_itemType); }
std::string Item::AmountAdsKey() const { return std::string("amount_ads_item_") + EnumName(_itemType); }

IntReactiveProperty& Item::Amount() {
  // The key and default are taken at this first call; later changes to _itemType or _amountDefault
  // do not reach the stock.
  if (!_amount) _amount.emplace(AmountKey(), _amountDefault, nullptr, StoredRange{0, INT_MAX});
  return _amount->Property();
}

int Item::AmountAds() const { return GameStorage::Store().GetInt(AmountAdsKey(), 0); }

void Item::SetAmountAds(int value) {
  // The new unit and the count's return to 0 commit together. With _priceAds 2, a count of 1 plus
  // one video gives 2, so a unit is added and 0 is stored.
  StoreTransaction earn(GameStorage::Store());
  if (value >= _priceAds) {
    Amount().SetValue(SaturatingAdd(Amount().Value(), 1));
    value = 0;
  }
  GameStorage::Store().SetInt(AmountAdsKey(), value);
}

std::string Item::AdsTxt() const { return std::to_string(AmountAds()) + "/" + std::to_string(_priceAds); }

bool Item::BuyCoin(int coin, int& currentCoin) {
  // Set before the price check, so a refused purchase hands back the whole balance.
  currentCoin = coin;
  if (coin < _price) return false;
  currentCoin = SaturatingSub(coin, _price);
  Amount().SetValue(SaturatingAdd(Amount().Value(), 1));
  return true;
}

void Item::BuyAds() { SetAmountAds(SaturatingAdd(AmountAds(), 1)); }

}  // namespace rb
