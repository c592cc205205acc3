#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/reactive_property.h"
#include "platform/scene/field_traits.h"
#include "platform/scene/object_ref.h"
#include "platform/scene/type_builder.h"
#include "progress/stored_value.h"

namespace rb {

// A consumable item kind ("Item/Life", "Item/Magnet") with its price and its
// persisted stock. The item never touches the coin balance: callers write back
// the balance BuyCoin leaves.
class Item {
 public:
  enum class ItemType { Life = 0, Magnet = 1 };

  static void Describe(TypeBuilder<Item>& t);

  ItemType Type() const { return _itemType; }
  int Price() const { return _price; }
  int PriceAds() const { return _priceAds; }
  const ResourcePath& Icon() const { return _icon; }
  const std::string& Name() const { return _name; }

  // Units owned; "amount_item_" + type name, default _amountDefault.
  IntReactiveProperty& Amount();
  // Videos completed toward the next unit; reaching _priceAds earns one and starts over.
  int AmountAds() const;
  void SetAmountAds(int value);
  // "AmountAds/_priceAds".
  std::string AdsTxt() const;

  // Buys one unit from a balance of coin when it covers the price; currentCoin is
  // the balance left. Returns whether a unit was bought.
  bool BuyCoin(int coin, int& currentCoin);
  // Counts one completed video.
  void BuyAds();

  std::string AmountKey() const;
  std::string AmountAdsKey() const;

 private:
  int _amountDefault = 2;
  ItemType _itemType = ItemType::Life;
  int _price = 200;
  int _priceAds = 2;
  ResourcePath _icon;
  std::string _name;

  std::optional<StoredValue<int>> _amount;
};

RB_ENUM_NAMES(Item::ItemType, {{Item::ItemType::Life, "Life"}, {Item::ItemType::Magnet, "Magnet"}});

}  // namespace rb
