#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/object_ref.h"
#include "platform/scene/type_builder.h"

namespace rb {

class Button;
class Image;
class Map;
class MenuLevelPopup;
class Text;

// One level of the level select: its number, stars and best time when it can be played, a
// lock otherwise (also while the level has no map in the content).
class CellLevelUI : public Component {
 public:
  static void Describe(TypeBuilder<CellLevelUI>& t);

  // The map lives in a world the menu keeps alive while it is shown.
  void Set(Map& map, MenuLevelPopup& menu);
  int Level() const { return _lv; }
  bool Playable() const;

  // Starts the level when it can be played; a locked one does nothing.
  void Click();

 protected:
  void Start() override;

 private:
  Ref<Button> _btn;
  Ref<GameObject> _lock;
  Ref<Text> _lvTxt;
  Ref<Text> _bestTimeTxt;  // empty until a best time is known
  std::vector<Ref<Image>> _stars;

  int _lv = 0;
  Map* _map = nullptr;
  Handle<MenuLevelPopup> _menu;
};

}  // namespace rb
