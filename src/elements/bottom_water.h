#pragma once

#include "elements/contact_hazard.h"

namespace rb {

// Deep water: a ball or enemy entering it starts to sink (ICharacter::DropWater).
class BottomWater : public ContactHazard {
 public:
  static void Describe(TypeBuilder<BottomWater>& t) { t.Inherit<ContactHazard>(); }

 protected:
  void OnCharacterEnter(Collider2D& other, ICharacter* character) override;
};

}  // namespace rb
