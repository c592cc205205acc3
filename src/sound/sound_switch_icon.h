#pragma once

#include "core/reactive_property.h"
#include "core/subscription.h"
#include "platform/scene/object_ref.h"

namespace rb {

class Image;

// Keeps an image on the "on" or "off" picture of a switch: at once and on every change.
Subscription BindSwitchIcon(BoolReactiveProperty& value, const Ref<Image>& icon, const ResourcePath& on,
                            const ResourcePath& off);

}  // namespace rb
