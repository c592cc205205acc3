#pragma once

#include <map>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/object_ref.h"
#include "platform/scene/type_builder.h"

namespace rb {

class Image;

// The keys the ball carries, one slot per key id: the key's image and "xN".
// Emptied on every replay.
class ItemHolderUI : public Component {
 public:
  static void Describe(TypeBuilder<ItemHolderUI>& t);

  void HandlesKey(const std::map<int, int>& keys);
  // A key below 0 hides the slot.
  void SetItem(Image& slot, int key, int amount);
  // The sprite of a key id; empty when there is none.
  ResourcePath GetItemSpriteByKey(int key) const;

 protected:
  void Start() override;

 private:
  void HideAll();

  std::vector<Ref<Image>> _item;
  std::vector<ResourcePath> _itemsSprite;
};

}  // namespace rb
