#pragma once

#include <memory>
#include <vector>

#include "flow/menu_messages.h"
#include "flow/type_screen.h"
#include "platform/scene/component.h"
#include "platform/scene/object_ref.h"
#include "platform/scene/type_builder.h"
#include "platform/ui/scroll_list_data_source.h"

namespace rb {

class BallData;
class Button;
class Canvas;
class Image;
class ScrollList;
class Text;

// The ball shop: a balls tab (a recycling list of CellSelectedBall, one per
// catalogue skin) and an items tab (the item cells), with the player's life and
// magnet counters. Opens on its Message; any close button hides it again.
class PopupSelectedBall : public Component, public ScrollListDataSource {
 public:
  using Message = PopupSelectedBallMessage;

  static void Describe(TypeBuilder<PopupSelectedBall>& t);

  void Show();
  void Hide();
  bool IsShown() const;
  void SetSelectBtn();
  // Makes ball the one picked skin and shows it on the world menu.
  void SelectBall(const std::shared_ptr<BallData>& ballData);
  bool ballsTabActive() const { return _selectBall; }
  const std::shared_ptr<BallData>& currentBall() const { return _currentBall; }

  int CellCount() override;
  std::optional<Vec2> CellSize(int index) override;
  GameObject& CellForIndex(int index, GameObject* reused) override;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void SelectTab(bool balls);

  Ref<Canvas> _canvas;
  std::vector<std::shared_ptr<BallData>> _ballDatas;
  float _cellViewSize = 236;
  ResourcePath cellViewTemplate;
  Ref<ScrollList> scroller;
  Ref<GameObject> _scrollerCellItem;
  std::vector<Ref<Button>> _close;
  Ref<Button> _ballBtn;
  Ref<Button> _itemBtn;
  ResourcePath _btnSelect;
  ResourcePath _btnUnselect;
  Ref<Text> _amountMagnet;
  Ref<Text> _amountLife;

  std::shared_ptr<BallData> _currentBall;
  bool _selectBall = true;
  // The screen under the shop, shown again when it closes.
  TypeScreen _previousScreen = TypeScreen::game_play;
};

}  // namespace rb
