/*
 * Passes a character's entry on as DropWater; contacts without one are ignored.
 */
#include "elements/bottom_water.h"

namespace rb {

void BottomWater::OnCharacterEnter(Collider2D&, ICharacter* character) {
  if (character) character->DropWater();
}

}  // namespace rb
