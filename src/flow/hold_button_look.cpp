/*
 * Applies the player's size and opacity choices to the hold buttons below this object. Update
 * calls Collect when the scene's structure version has moved, turns both settings from percent
 * into factors (80 gives 0.8), and writes to the buttons and pictures only when a factor or the
 * collected tree differs from what was last applied.
 */
#include "flow/hold_button_look.h"

#include "flow/fixed_button.h"
#include "platform/scene/scene.h"
#include "platform/ui/graphic.h"
#include "progress/assist_settings.h"

namespace rb {

namespace {

// Depth first, the object before its children, inactive ones too.
template <typename T, typename F>
void ForEachBelow(GameObject& object, F f) {
  for (const auto& component : object.components())
    if (auto* t = dynamic_cast<T*>(component.get())) f(*t);
  for (Transform* child : object.transform().children()) ForEachBelow<T>(child->gameObject(), f);
}

}  // namespace

// The pictures of all buttons lie in one flat list, cut up by _graphicsEnd. Two buttons with 3 and
// 2 pictures give the ends 3 and 5, so the second owns entries 3 and 4.
void HoldButtonLook::Collect() {
  _buttons.clear();
  _graphics.clear();
  _graphicsEnd.clear();
  ForEachBelow<FixedButton>(gameObject(), [&](FixedButton& button) {
    _buttons.push_back(HandleTo(&button));
    ForEachBelow<Graphic>(button.gameObject(), [&](Graphic& graphic) { _graphics.push_back(HandleTo(&graphic)); });
    _graphicsEnd.push_back(_graphics.size());
  });
  _collectedAt = scene().structureVersion();
  _collected = true;
}

void HoldButtonLook::Update() {
  if (!_collected || _collectedAt != scene().structureVersion()) Collect();
  float size = static_cast<float>(AssistSettings::ButtonSize().Value()) / 100.0f;
  float opacity = static_cast<float>(AssistSettings::ButtonOpacity().Value()) / 100.0f;
  // Nothing else sizes or fades these: what was applied still stands.
  if (size == _appliedSize && opacity == _appliedOpacity && _appliedAt == _collectedAt) return;
  _appliedSize = size;
  _appliedOpacity = opacity;
  _appliedAt = _collectedAt;
  std::size_t graphic = 0;
  for (std::size_t i = 0; i < _buttons.size(); ++i) {
    const std::size_t end = _graphicsEnd[i];
    FixedButton* button = _buttons[i].Get();
    if (!button) {
      // A button that is gone still has its entries in the list; jumping to its end keeps the next
      // button on its own pictures.
      graphic = end;
      continue;
    }
    Transform& t = button->transform();
    Vec3 scale = t.localScale();
    t.SetLocalScale({size, size, scale.z});
    for (; graphic < end; ++graphic)
      if (Graphic* g = _graphics[graphic].Get()) g->SetOpacity(opacity);
  }
}

}  // namespace rb
