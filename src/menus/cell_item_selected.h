#pragma once

#include <memory>

#include "platform/scene/component.h"
#include "platform/scene/object_ref.h"
#include "platform/scene/type_builder.h"
#include "progress/item.h"

namespace rb {

class Button;
class Image;
class Text;

// One consumable item in the shop's items tab: a unit for coins, or a unit for
// every few completed videos.
class CellItemSelected : public Component {
 public:
  static void Describe(TypeBuilder<CellItemSelected>& t);

  void ClickBuyCoin();
  void ClickAds();

 protected:
  void Start() override;

 private:
  std::shared_ptr<Item> TheItem() const;
  const char* Label() const { return _itemType == Item::ItemType::Magnet ? "magnet" : "life"; }

  Item::ItemType _itemType = Item::ItemType::Life;
  Ref<Image> _icon;
  Ref<Button> _adsBtn;
  Ref<Button> _coinBtn;
  Ref<Text> _name;
  Ref<Text> _coinTxt;
  Ref<Text> _adsTxt;
};

}  // namespace rb
