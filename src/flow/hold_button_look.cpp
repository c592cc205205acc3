#include "flow/hold_button_look.h"

#include "flow/fixed_button.h"
#include "platform/ui/graphic.h"
#include "progress/assist_settings.h"

namespace rb {

void HoldButtonLook::Update() {
  float size = static_cast<float>(AssistSettings::ButtonSize().Value()) / 100.0f;
  float opacity = static_cast<float>(AssistSettings::ButtonOpacity().Value()) / 100.0f;
  for (FixedButton* button : gameObject().GetComponentsInChildren<FixedButton>(true)) {
    Transform& t = button->transform();
    Vec3 scale = t.localScale();
    t.SetLocalScale({size, size, scale.z});
    for (Graphic* graphic : button->gameObject().GetComponentsInChildren<Graphic>(true)) graphic->SetOpacity(opacity);
  }
}

}  // namespace rb
