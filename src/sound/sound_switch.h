#pragma once

#include "core/reactive_property.h"
#include "core/subscription.h"
#include "platform/scene/object_ref.h"

namespace rb {

class Button;
class Image;

// A sound or music switch on a screen: its button flips the setting, its icon shows it.

// Keeps an image on the "on" or "off" picture of a switch: at once and on every change.
Subscription BindSwitchIcon(BoolReactiveProperty& value, const Ref<Image>& icon, const ResourcePath& on,
                            const ResourcePath& off);

// Each click of the button flips the value; nothing when the button is missing.
Subscription BindSwitchButton(const Ref<Button>& button, BoolReactiveProperty& value);

}  // namespace rb
