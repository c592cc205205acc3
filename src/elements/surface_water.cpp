#include "elements/surface_water.h"

namespace rb {

// Only the splash sound belongs here, and it is skipped while no sound manager exists.
void SurfaceWater::OnCharacterEnter(Collider2D&, ICharacter*) {}

}  // namespace rb
