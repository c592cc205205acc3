/*
 * Takes kDamage from an entering character; a null one is ignored.
 */
#include "elements/spike.h"

namespace rb {

void Spike::OnCharacterEnter(Collider2D&, ICharacter* character) {
  if (character) character->SubtractHealth(kDamage, nullptr);
}

}  // namespace rb
