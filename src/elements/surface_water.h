#pragma once

#include "elements/contact_hazard.h"

namespace rb {

// The water's surface: a splash as a ball or enemy goes through; no harm done.
class SurfaceWater : public ContactHazard {
 public:
  static void Describe(TypeBuilder<SurfaceWater>& t) { t.Inherit<ContactHazard>(); }

 protected:
  void OnCharacterEnter(Collider2D& other, ICharacter* character) override;
};

}  // namespace rb
