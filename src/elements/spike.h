#pragma once

#include "elements/contact_hazard.h"

namespace rb {

// Takes one health point from the ball (and kills an enemy) on every entry.
class Spike : public ContactHazard {
 public:
  static constexpr int kDamage = 1;
  static void Describe(TypeBuilder<Spike>& t) { t.Inherit<ContactHazard>(); }

 protected:
  void OnCharacterEnter(Collider2D& other, ICharacter* character) override;
};

}  // namespace rb
