/*
 * Draws one level cell from a Map and starts that level on a click. Set stores the map and menu
 * and draws the cell. Click checks Playable again, then hands the choice on through GameData and a
 * broker message.
 */
#include "menus/cell_level_ui.h"

#include <string>

#include "core/message_broker.h"
#include "flow/game_data.h"
#include "flow/level_messages.h"
#include "menus/level_map_check.h"
#include "menus/menu_level_popup.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progress/map.h"
#include "progress/run_time.h"

namespace rb {

void CellLevelUI::Describe(TypeBuilder<CellLevelUI>& t) {
  t.Field("_btn", &CellLevelUI::_btn)
      .Field("_lock", &CellLevelUI::_lock)
      .Field("_lvTxt", &CellLevelUI::_lvTxt)
      .Field("_bestTimeTxt", &CellLevelUI::_bestTimeTxt)
      .Field("_stars", &CellLevelUI::_stars);
}

void CellLevelUI::Start() {
  if (Button* b = _btn.Get()) bag() += b->onClick().Connect([this] { Click(); });
}

bool CellLevelUI::Playable() const { return _map && _map->Unlock().Value() && HasLevelMap(_map->id); }

void CellLevelUI::Set(Map& map, MenuLevelPopup& menu) {
  _map = &map;
  _menu = HandleTo(&menu);
  _lv = map.id;
  // Playable reads _map, so it must come after the assignment above.
  bool playable = Playable();
  if (GameObject* lock = _lock.Get()) lock->SetActive(!playable);
  if (Text* text = _lvTxt.Get()) {
    text->gameObject().SetActive(playable);
    text->SetText(std::to_string(map.id));
  }
  if (Text* best = _bestTimeTxt.Get()) {
    // A negative time means none is known; 0 still counts as a time.
    int seconds = map.BestSeconds();
    if (playable && seconds >= 0 && map.BestAssisted()) best->SetKeyed("levels.bestAssisted", {FormatRunTime(seconds)});
    else best->SetText(playable && seconds >= 0 ? FormatRunTime(seconds) : "");
  }
  int star = map.star().Value();
  for (std::size_t i = 0; i < _stars.size(); ++i) {
    Image* image = _stars[i].Get();
    if (!image) continue;
    image->gameObject().SetActive(playable);
    // The index starts at 0 and the test is >=, so star 1 lights images 0 and 1, and -1 lights
    // none.
    image->SetSprite(star >= static_cast<int>(i) ? menu.onStar() : menu.offStar());
  }
}

void CellLevelUI::Click() {
  MenuLevelPopup* menu = _menu.Get();
  if (!menu || !Playable()) return;
  menu->ClickPlay();
  auto& data = GameData::Instance();
  data.Lv().SetValue(_lv);
  data.SetCurrentMap(_map);
  // Published last, so that receivers find the level number and map already in GameData.
  MessageBroker::Default().Publish(ClickPlayMessage{});
}

}  // namespace rb
