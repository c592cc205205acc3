#pragma once

#include <memory>
#include <vector>

#include "flow/menu_messages.h"
#include "core/vec.h"
#include "platform/scene/component.h"
#include "platform/scene/object_ref.h"
#include "platform/scene/type_builder.h"

namespace rb {

class Button;
class Canvas;
class CellLevelUI;
class Image;
class RectTransform;
class Text;
class World;

// The level select: the levels of one world as a grid of cells with their stars
// or a lock, the world's name, picture and star total, and buttons to browse the
// other worlds. Publishing its Message opens it.
class MenuLevelPopup : public Component {
 public:
  using Message = MenuLevelPopupMessage;

  static constexpr int kCellCount = 15;

  static void Describe(TypeBuilder<MenuLevelPopup>& t);

  const ResourcePath& offStar() const { return _offStar; }
  const ResourcePath& onStar() const { return _onStar; }
  int CurrentWorldIndex() const { return _curIdWorld; }
  const std::vector<Handle<CellLevelUI>>& Cells() const { return _cellLevels; }

  void Show();
  void OnStart();
  void Spawn();
  void UpdateBtn();
  void Next();
  void Previous();
  // A level cell was pressed: the screen makes way for the level.
  void ClickPlay();

 protected:
  void Awake() override;
  void Start() override;

 private:
  void SetShown(bool shown);
  void MakeCells();
  void Browse(int step);
  World* Shown() const { return _shownWorld.get(); }

  Ref<Button> _backBtn;
  Ref<Button> _nextBtn;
  Ref<Button> _previousBtn;
  Ref<Image> _island;
  Ref<Text> _totalStar;
  Ref<Canvas> _canvas;
  ResourcePath _cellMenuUi;
  Ref<RectTransform> _parentCell;
  ResourcePath _offStar;
  ResourcePath _onStar;
  Ref<Text> _nameChapter;
  // Grid layout of the cells in _parentCell, canvas pixels.
  int _columns = 5;
  Vec2 _cellSize{150, 150};
  Vec2 _cellSpacing{30, 30};
  Ref<GameObject> _mainPanel;  // entrance animation; optional
  Ref<Text> _coinTxt;          // coin balance; optional

  std::vector<Handle<CellLevelUI>> _cellLevels;
  bool _isSpawn = false;
  int _curIdWorld = 0;
  // Keeps the shown world (and so the maps the cells point into) alive.
  std::shared_ptr<World> _shownWorld;
};

}  // namespace rb
