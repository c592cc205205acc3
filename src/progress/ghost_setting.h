#pragma once

#include "core/reactive_property.h"

namespace rb {

// Whether a level shows the ghost of its best run: stored at once as "Ghost", on by default.
BoolReactiveProperty& GhostSetting();
// Forgets the stored binding, so a test's fresh store is read again.
void ResetGhostSettingForTests();

}  // namespace rb
