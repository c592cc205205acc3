#pragma once

#include "platform/physics/force_mode_2d.h"
#include "platform/scene/field_traits.h"

namespace rb {

// Force modes in templates and in the remote tuning: 0 for Force, 1 for Impulse
// (the names "Force" and "Impulse" are read too). Written as the number.
RB_FIELD_TRAITS(ForceMode2D, "force mode");

}  // namespace rb
