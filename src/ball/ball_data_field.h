#pragma once

#include <memory>

#include "platform/scene/type_builder.h"
#include "progress/ball_data.h"

namespace rb {

// A skin record written in place in a template ({"_skin": "Main_ball_03", "life": 2, ...});
// null for none.
RB_FIELD_TRAITS(std::shared_ptr<BallData>, "ball data");

}  // namespace rb
