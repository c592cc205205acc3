#include "sound/sound_switch.h"

#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace rb {

Subscription BindSwitchIcon(BoolReactiveProperty& value, const Ref<Image>& icon, const ResourcePath& on,
                            const ResourcePath& off) {
  // The ref is a member of the component that owns the subscription, so it outlives it.
  const Ref<Image>* target = &icon;
  return value.Subscribe([target, on, off](const bool& isOn) {
    if (Image* image = target->Get()) image->SetSprite(isOn ? on : off);
  });
}

Subscription BindSwitchButton(const Ref<Button>& button, BoolReactiveProperty& value) {
  Button* b = button.Get();
  if (!b) return {};
  BoolReactiveProperty* target = &value;  // a game setting: it lives for the whole run
  return b->onClick().Connect([target] { target->SetValue(!target->Value()); });
}

}  // namespace rb
