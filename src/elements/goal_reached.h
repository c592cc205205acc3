#pragma once

#include "platform/physics/collider_2d.h"
#include "platform/scene/component.h"

namespace rb {

// Seconds between the ball reaching a goal and the win screen.
inline constexpr double kWinScreenDelay = 3.0;

// What every goal does when the ball reaches it: stop the controls, glide the ball
// into `goal`'s position and open the win screen kWinScreenDelay seconds later. The
// timer lives in the goal's bag, so a level replaced meanwhile shows no win screen.
void ReachGoal(Component& goal, const Collider2D& ball);

}  // namespace rb
