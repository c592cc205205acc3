/*
 * Makes a button click store `lv` as the current level and then reload the scene; without a button
 * nothing is connected.
 */
#include "flow/load_map1.h"

#include "flow/game_data.h"
#include "flow/reload_scene.h"

namespace rb {

void LoadMap1::Start() {
  Button* btn = _btn.Get();
  if (!btn) return;
  bag() += btn->onClick().Connect([this] { Load(); });
}

void LoadMap1::Load() {
  GameData::Instance().Lv().SetValue(lv);
  ReloadScene::Reload(scene());
}

}  // namespace rb
