#pragma once

namespace rb {

// Registers the ball's components by class name: Player, AnimBallPlayer, HealthUI, Heart.
void RegisterBallComponents();

}  // namespace rb
