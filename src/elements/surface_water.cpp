#include "elements/surface_water.h"

#include "sound/sound_manager.h"

namespace rb {

// Only a splash: the character is not touched.
void SurfaceWater::OnCharacterEnter(Collider2D&, ICharacter*) {
  if (auto* s = SoundManager::Instance()) s->DropWater();
}

}  // namespace rb
