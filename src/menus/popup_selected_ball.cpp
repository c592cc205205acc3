/*
 * Runs the ball shop: it feeds the skin list, switches between the balls and items tabs and passes
 * the chosen skin on. Awake copies the catalogue and must run before Start hands this object to
 * the ScrollList, which pulls its cells through CellCount, CellSize and CellForIndex. Each skin
 * cell gets a pointer back to this popup, and SelectBall records a choice and publishes it for the
 * world menu. Show and Hide also swap CurrentScreen in GameData, so the screen below the shop is
 * named again after closing.
 */
#include "menus/popup_selected_ball.h"

#include <string>

#include "core/message_broker.h"
#include "flow/game_data.h"
#include "menus/cell_selected_ball.h"
#include "menus/cell_world_ui.h"
#include "platform/base/log.h"
#include "platform/scene/resources.h"
#include "platform/scene/scene.h"
#include "platform/tween/tween_animation.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_list.h"
#include "platform/ui/text.h"
#include "progress/ball_data.h"
#include "progress/ball_data_manager.h"
#include "progress/item.h"

namespace rb {

void PopupSelectedBall::Describe(TypeBuilder<PopupSelectedBall>& t) {
  t.Field("_canvas", &PopupSelectedBall::_canvas)
      .Field("_cellViewSize", &PopupSelectedBall::_cellViewSize)
      .Field("cellViewTemplate", &PopupSelectedBall::cellViewTemplate)
      .Field("scroller", &PopupSelectedBall::scroller)
      .Field("_scrollerCellItem", &PopupSelectedBall::_scrollerCellItem)
      .Field("_close", &PopupSelectedBall::_close)
      .Field("_ballBtn", &PopupSelectedBall::_ballBtn)
      .Field("_itemBtn", &PopupSelectedBall::_itemBtn)
      .Field("_btnSelect", &PopupSelectedBall::_btnSelect)
      .Field("_btnUnselect", &PopupSelectedBall::_btnUnselect)
      .Field("_amountMagnet", &PopupSelectedBall::_amountMagnet)
      .Field("_amountLife", &PopupSelectedBall::_amountLife);
}

void PopupSelectedBall::Awake() {
  auto& balls = BallDataManager::Instance();
  _ballDatas = balls.BallDatas();
  // The catalogue settles on exactly one picked skin when it loads.
  for (const auto& ball : _ballDatas) {
    if (ball->isPick().Value()) {
      balls.SetCurrentBall(ball);
      break;
    }
  }
  // Read back from the manager, so it also holds when the loop met no skin flagged as picked.
  _currentBall = balls.CurrentBall();
  if (Canvas* canvas = _canvas.Get()) canvas->SetEnabled(false);
  bag() += MessageBroker::Default().Receive<Message>([this](const Message&) { Show(); });

  auto follow = [this](std::shared_ptr<Item> item, Ref<Text>& text) {
    if (!item) return;
    // The subscription outlives this lambda call, so it keeps a pointer to the member Ref, which
    // lives as long as the component, and resolves the label anew at each change.
    Ref<Text>* slot = &text;
    bag() += item->Amount().Subscribe([slot](int amount) {
      Text* label = slot->Get();
      if (!label) return;
      label->SetText(std::to_string(amount));
      if (auto* anim = label->GetComponent<TweenAnimation>()) anim->DoRestart();
    });
  };
  follow(GameData::Instance().Life(), _amountLife);
  follow(GameData::Instance().Magnet(), _amountMagnet);
}

void PopupSelectedBall::Start() {
  if (ScrollList* list = scroller.Get()) {
    list->SetDataSource(HandleTo(this));
    list->ReloadData();
  }
  for (auto& close : _close)
    if (Button* b = close.Get()) bag() += b->onClick().Connect([this] { Hide(); });
  MessageBroker::Default().Publish(CellWorldUi::Message(BallDataManager::Instance().CurrentBall()));
  if (Button* b = _ballBtn.Get()) bag() += b->onClick().Connect([this] { SelectTab(true); });
  if (Button* b = _itemBtn.Get()) bag() += b->onClick().Connect([this] { SelectTab(false); });
  SetSelectBtn();
}

bool PopupSelectedBall::IsShown() const {
  Canvas* canvas = _canvas.Get();
  return canvas && canvas->enabled();
}

void PopupSelectedBall::Show() {
  auto& data = GameData::Instance();
  // Opening a shop that is already open must not store shop as the previous screen, or Hide would
  // put shop back as the current one.
  if (!IsShown()) _previousScreen = data.CurrentScreen;
  data.CurrentScreen = TypeScreen::shop;
  if (Canvas* canvas = _canvas.Get()) canvas->SetEnabled(true);
  if (ScrollList* list = scroller.Get()) list->ReloadData();
}

void PopupSelectedBall::Hide() {
  // A close request on a hidden shop must not overwrite CurrentScreen with an old value.
  if (!IsShown()) return;
  if (Canvas* canvas = _canvas.Get()) canvas->SetEnabled(false);
  // The screen under the shop is the one on show again.
  GameData::Instance().CurrentScreen = _previousScreen;
}

void PopupSelectedBall::SelectTab(bool balls) {
  _selectBall = balls;
  SetSelectBtn();
}

void PopupSelectedBall::SetSelectBtn() {
  auto paint = [](Ref<Button>& button, const ResourcePath& sprite) {
    Button* b = button.Get();
    if (!b) return;
    if (auto* image = b->GetComponent<Image>()) image->SetSprite(sprite);
  };
  // Both sprites and both panels follow the single flag _selectBall, so one tab is lit with its
  // content active while the other is not. Missing buttons or panels are passed over.
  paint(_ballBtn, _selectBall ? _btnSelect : _btnUnselect);
  paint(_itemBtn, _selectBall ? _btnUnselect : _btnSelect);
  if (ScrollList* list = scroller.Get()) list->gameObject().SetActive(_selectBall);
  if (GameObject* items = _scrollerCellItem.Get()) items->SetActive(!_selectBall);
}

void PopupSelectedBall::SelectBall(const std::shared_ptr<BallData>& ballData) {
  if (!ballData) return;
  auto& balls = BallDataManager::Instance();
  // Clears every other pick, whoever changed the picked skin before.
  balls.Pick(ballData);
  _currentBall = ballData;
  MessageBroker::Default().Publish(CellWorldUi::Message(ballData));
}

int PopupSelectedBall::CellCount() { return static_cast<int>(_ballDatas.size()); }

// Only the extent along the scroll direction is fixed; the other comes from the list. With
// _cellViewSize 236 and a list cell of 300 by 100, a horizontal list gets 236 by 100 and a
// vertical one 300 by 236. Without a list the result is 236 by 236.
std::optional<Vec2> PopupSelectedBall::CellSize(int) {
  ScrollList* list = scroller.Get();
  Vec2 size = list ? list->cellSize() : Vec2{_cellViewSize, _cellViewSize};
  if (list && list->direction() == ScrollDirection::Horizontal) size.x = _cellViewSize;
  else size.y = _cellViewSize;
  return size;
}

GameObject& PopupSelectedBall::CellForIndex(int index, GameObject* reused) {
  // A reused object without a CellSelectedBall, such as the MissingCell made below, is not filled
  // again; a new cell is built for the index instead.
  CellSelectedBall* cell = reused ? reused->GetComponent<CellSelectedBall>() : nullptr;
  GameObject* object = cell ? reused : nullptr;
  if (!object) {
    ScrollList* list = scroller.Get();
    Resources* resources = scene().Service<Resources>();
    object = resources ? resources->Instantiate(scene(), cellViewTemplate.path, std::nullopt, std::nullopt,
                                                list ? &list->content() : nullptr)
                       : nullptr;
    cell = object ? object->GetComponent<CellSelectedBall>() : nullptr;
    if (!cell) {
      Log::Error("PopupSelectedBall: cellViewTemplate \"" + cellViewTemplate.path +
                 "\" does not build a CellSelectedBall");
      if (object) scene().Destroy(*object);
      // The list needs an object for the index; an empty one keeps it going.
      object = &scene().CreateObject("MissingCell", list ? &list->content() : nullptr);
      return *object;
    }
  }
  // Reused and new cells both pass here, so a recycled cell is given the skin of its new index.
  // The index must lie between 0 and CellCount() - 1.
  cell->Set(_ballDatas[static_cast<std::size_t>(index)], this);
  return *object;
}

}  // namespace rb
