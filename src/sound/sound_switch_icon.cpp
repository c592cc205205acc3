#include "sound/sound_switch_icon.h"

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

}  // namespace rb
