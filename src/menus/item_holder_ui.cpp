/*
 * Fills a row of image slots from the first on, in ascending key order: a Player::MessageKey
 * message redraws them and a ReplayMessage hides them.
 */
#include "menus/item_holder_ui.h"

#include <string>

#include "ball/player.h"
#include "core/message_broker.h"
#include "flow/level_messages.h"
#include "platform/base/log.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace rb {

void ItemHolderUI::Describe(TypeBuilder<ItemHolderUI>& t) {
  t.Field("_item", &ItemHolderUI::_item).Field("_itemsSprite", &ItemHolderUI::_itemsSprite);
}

void ItemHolderUI::Start() {
  HideAll();
  auto& broker = MessageBroker::Default();
  bag() += broker.Receive<ReplayMessage>([this](const ReplayMessage&) { HideAll(); });
  bag() += broker.Receive<Player::MessageKey>([this](const Player::MessageKey& m) {
    if (m.Keys) HandlesKey(*m.Keys);
  });
}

void ItemHolderUI::HideAll() {
  for (auto& slot : _item)
    if (Image* image = slot.Get()) image->gameObject().SetActive(false);
}

void ItemHolderUI::HandlesKey(const std::map<int, int>& keys) {
  // Guards the _item index below; with too many keys the slots keep their former look.
  if (_item.size() < keys.size()) {
    Log::Error("_item Length < objKeys.Keys.Count");
    return;
  }
  HideAll();
  // Slots follow map order, not key id: {0: 2, 3: 1} puts sprite 0 with "x2" in slot 0 and sprite
  // 3 with "x1" in slot 1. An unset or hidden slot still uses up its position.
  std::size_t i = 0;
  for (auto [key, amount] : keys) {
    if (Image* slot = _item[i++].Get()) SetItem(*slot, key, amount);
  }
}

void ItemHolderUI::SetItem(Image& slot, int key, int amount) {
  if (key < 0) {
    slot.gameObject().SetActive(false);
    return;
  }
  slot.gameObject().SetActive(true);
  slot.SetSprite(GetItemSpriteByKey(key));
  if (Text* text = slot.gameObject().GetComponentInChildren<Text>()) text->SetText("x" + std::to_string(amount));
}

ResourcePath ItemHolderUI::GetItemSpriteByKey(int key) const {
  if (key < 0 || key >= static_cast<int>(_itemsSprite.size())) {
    // A key id beyond the images still shows its count.
    Log::Warning("ItemHolderUI: no image for key id " + std::to_string(key));
    return {};
  }
  return _itemsSprite[static_cast<std::size_t>(key)];
}

}  // namespace rb
