/*
 * Shows either the rain pair or the snow pair of objects, starting with rain, and polls the H key
 * in Update to flip the settings bar.
 */
#include "flow/ui_controller.h"

#include "platform/input/input_system.h"
#include "platform/scene/scene.h"

namespace rb {

namespace {
void SetActive(const Ref<GameObject>& object, bool active) {
  if (GameObject* o = object.Get()) o->SetActive(active);
}
}  // namespace

void UIController::Describe(TypeBuilder<UIController>& t) {
  t.Field("type", &UIController::type)
      .Field("settingsBar", &UIController::settingsBar)
      .Field("rainObject", &UIController::rainObject)
      .Field("snowObject", &UIController::snowObject)
      .Field("rainSliders", &UIController::rainSliders)
      .Field("snowSliders", &UIController::snowSliders);
}

// Overwrites a type value loaded through Describe, so the scene opens on rain whatever was set
// there.
void UIController::Start() { ChangeType(0); }

void UIController::ChangeType(int t) {
  type = t;
  // type is already stored here; a value such as 2 leaves the panels as they were.
  if (t != 0 && t != 1) return;
  bool rain = t == 0;
  SetActive(rainObject, rain);
  SetActive(rainSliders, rain);
  SetActive(snowSliders, !rain);
  SetActive(snowObject, !rain);
}

void UIController::Update() {
  auto* input = scene().Service<InputSystem>();
  if (!input || !input->GetKeyDown(Key::H)) return;
  if (GameObject* bar = settingsBar.Get()) bar->SetActive(!bar->activeSelf());
}

}  // namespace rb
