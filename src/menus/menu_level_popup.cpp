/*
 * Shows one world's levels in a pool of reused cells and steps between worlds. A received Message
 * enables the canvas and runs Show, which works out the world's index and goes on to OnStart.
 * OnStart takes the current world from GameData, writes the header, then has Spawn fill the cells
 * and UpdateBtn set the arrows. Next and Previous reach the same OnStart through Browse, so
 * GameData must hold the wanted world before OnStart runs.
 */
#include "menus/menu_level_popup.h"

#include <algorithm>
#include <string>

#include "core/message_broker.h"
#include "flow/game_data.h"
#include "flow/level_messages.h"
#include "menus/cell_level_ui.h"
#include "menus/menu_world_popup.h"
#include "platform/base/log.h"
#include "platform/scene/resources.h"
#include "platform/scene/scene.h"
#include "platform/tween/tween_animation.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "progress/game_storage.h"
#include "progress/world.h"
#include "sound/sound_manager.h"

namespace rb {

void MenuLevelPopup::Describe(TypeBuilder<MenuLevelPopup>& t) {
  t.Field("_backBtn", &MenuLevelPopup::_backBtn)
      .Field("_nextBtn", &MenuLevelPopup::_nextBtn)
      .Field("_previousBtn", &MenuLevelPopup::_previousBtn)
      .Field("_island", &MenuLevelPopup::_island)
      .Field("_totalStar", &MenuLevelPopup::_totalStar)
      .Field("_canvas", &MenuLevelPopup::_canvas)
      .Field("_cellMenuUi", &MenuLevelPopup::_cellMenuUi)
      .Field("_parentCell", &MenuLevelPopup::_parentCell)
      .Field("_offStar", &MenuLevelPopup::_offStar)
      .Field("_onStar", &MenuLevelPopup::_onStar)
      .Field("_nameChapter", &MenuLevelPopup::_nameChapter)
      .Field("_columns", &MenuLevelPopup::_columns)
      .Field("_cellSize", &MenuLevelPopup::_cellSize)
      .Field("_cellSpacing", &MenuLevelPopup::_cellSpacing)
      .Field("_mainPanel", &MenuLevelPopup::_mainPanel)
      .Field("_coinTxt", &MenuLevelPopup::_coinTxt);
}

void MenuLevelPopup::Awake() {
  SetShown(false);
  auto& broker = MessageBroker::Default();
  bag() += broker.Receive<Message>([this](const Message& m) {
    if (m.Gameplay)
      if (SoundManager* sound = SoundManager::Instance()) sound->MusicMenu();
    SetShown(true);
    Show();
  });
  // However a level starts (a cell, --level), the screen makes way for it.
  bag() += broker.Receive<ClickPlayMessage>([this](const ClickPlayMessage&) { SetShown(false); });
  if (_coinTxt)
    bag() += GameData::Instance().Coin().Subscribe([this](const int& coin) {
      if (Text* text = _coinTxt.Get()) text->SetText(std::to_string(coin));
    });
}

void MenuLevelPopup::Start() {
  MakeCells();
  if (Button* back = _backBtn.Get())
    bag() += back->onClick().Connect([this] {
      SetShown(false);
      MessageBroker::Default().Publish(MenuWorldPopup::Message(false));
    });
  if (Button* next = _nextBtn.Get()) bag() += next->onClick().Connect([this] { Next(); });
  if (Button* previous = _previousBtn.Get()) bag() += previous->onClick().Connect([this] { Previous(); });
}

void MenuLevelPopup::SetShown(bool shown) {
  // Only the canvas is switched: the subscriptions made in Awake stay in place, so a hidden screen
  // still hears the Message that opens it.
  if (Canvas* canvas = _canvas.Get()) canvas->SetEnabled(shown);
  if (shown && _mainPanel) TweenAnimation::RestartById(*_mainPanel.Get(), "");
}

void MenuLevelPopup::MakeCells() {
  if (_isSpawn) return;
  // Set before the work, so a failed attempt is neither repeated nor logged again by the later
  // calls from Spawn.
  _isSpawn = true;
  RectTransform* parent = _parentCell.Get();
  Resources* resources = scene().Service<Resources>();
  if (!resources) resources = GameStorage::Assets();
  if (!parent || !resources) {
    Log::Error("MenuLevelPopup: needs _parentCell and resources to make its level cells");
    return;
  }
  int columns = std::max(1, _columns);
  // Rounds up so a partly filled last row counts: 15 cells in 4 columns give (15 + 3) / 4 = 4
  // rows.
  int rows = (kCellCount + columns - 1) / columns;
  for (int a = 0; a < kCellCount; ++a) {
    GameObject* cell = resources->Instantiate(scene(), _cellMenuUi.path, std::nullopt, std::nullopt, &parent->transform());
    CellLevelUI* ui = cell ? cell->GetComponent<CellLevelUI>() : nullptr;
    if (!ui) {
      Log::Error("MenuLevelPopup: _cellMenuUi \"" + _cellMenuUi.path + "\" does not make a CellLevelUI (" +
                 resources->FileLabel(_cellMenuUi.path) + ")");
      // The other cells would use the same template, so the loop ends here; the unusable object is
      // removed and cells already made are kept.
      if (cell) scene().Destroy(*cell);
      return;
    }
    if (auto* rt = cell->GetComponent<RectTransform>()) {
      int column = a % columns, row = a / columns;
      rt->SetAnchors({0.5f, 0.5f});
      rt->sizeDelta = _cellSize;
      // Centres the grid on the parent's middle. With 5 columns, 3 rows, 150 cells and 30 spacing
      // the step is 180: x runs from -360 to 360, y from 180 in the first row to -180 in the last.
      rt->anchoredPosition = {(column - (columns - 1) / 2.f) * (_cellSize.x + _cellSpacing.x),
                              ((rows - 1) / 2.f - row) * (_cellSize.y + _cellSpacing.y)};
    }
    _cellLevels.push_back(HandleTo(ui));
  }
}

void MenuLevelPopup::Show() {
  auto& data = GameData::Instance();
  data.CurrentScreen = TypeScreen::selectLevel;
  const auto& worlds = data.TotalWorld;
  if (!data.CurrentWorld() && !worlds.empty()) data.SetCurrentWorld(worlds.front());
  _curIdWorld = 0;
  if (auto& current = data.CurrentWorld()) {
    auto it = std::find(worlds.begin(), worlds.end(), current);
    // A current world that is not in the list falls back on its id, counted from 1: id 3 gives
    // index 2.
    _curIdWorld = it != worlds.end() ? static_cast<int>(it - worlds.begin()) : current->id - 1;
  }
  OnStart();
}

void MenuLevelPopup::OnStart() {
  _shownWorld = GameData::Instance().CurrentWorld();
  World* c = Shown();
  if (!c) Log::Error("MenuLevelPopup: there is no current world to show");
  if (Text* name = _nameChapter.Get()) name->SetName(c ? c->name : "");
  if (Image* island = _island.Get(); island && c) island->SetSprite(c->sprite);
  if (Text* total = _totalStar.Get(); total && c)
    total->SetText(std::to_string(c->StarTotal()) + "/" + std::to_string(c->StarMax()));
  Spawn();
  UpdateBtn();
}

void MenuLevelPopup::Spawn() {
  MakeCells();
  World* c = Shown();
  // Without a world the count is 0, so the loop below switches off every cell.
  std::size_t count = c ? c->maps.size() : 0;
  if (count > _cellLevels.size())
    Log::Warning("MenuLevelPopup: " + c->name + " has " + std::to_string(count) + " levels; only the first " +
                 std::to_string(_cellLevels.size()) + " are shown");
  // Cells past the last level are hidden, not destroyed: 12 levels use cells 0 to 11 and leave 12
  // to 14 ready for a longer world.
  for (std::size_t a = 0; a < _cellLevels.size(); ++a) {
    CellLevelUI* cell = _cellLevels[a].Get();
    if (!cell) continue;
    bool used = a < count;
    cell->gameObject().SetActive(used);
    if (used) cell->Set(c->maps[a], *this);
  }
}

void MenuLevelPopup::UpdateBtn() {
  // Cast to int so that an empty list gives the bound -1 below and hides next; an unsigned size
  // would wrap round.
  int worlds = static_cast<int>(GameData::Instance().TotalWorld.size());
  if (Button* previous = _previousBtn.Get()) previous->gameObject().SetActive(_curIdWorld > 0);
  if (Button* next = _nextBtn.Get()) next->gameObject().SetActive(_curIdWorld < worlds - 1);
}

void MenuLevelPopup::Browse(int step) {
  auto& data = GameData::Instance();
  int target = _curIdWorld + step;
  if (target < 0 || target >= static_cast<int>(data.TotalWorld.size())) return;
  _curIdWorld = target;
  // OnStart reads the world back from GameData, so this has to come first. No unlock is checked:
  // locked worlds can be browsed too.
  data.SetCurrentWorld(data.TotalWorld[target]);
  OnStart();
}

void MenuLevelPopup::Next() { Browse(1); }
void MenuLevelPopup::Previous() { Browse(-1); }

void MenuLevelPopup::ClickPlay() { SetShown(false); }

}  // namespace rb
