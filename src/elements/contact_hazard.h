#pragma once

#include "flow/i_character.h"
#include "platform/physics/collider_2d.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/object_ref.h"
#include "platform/scene/type_builder.h"

namespace rb {

// Base of the hazards that act on whatever ball or enemy enters their trigger
// (`_col`, the object's own collider unless set): spikes, deep water, splashes.
class ContactHazard : public Component {
 public:
  static void Describe(TypeBuilder<ContactHazard>& t) { t.Field("_col", &ContactHazard::_col); }

  Collider2D* col() const { return _trigger.Get(); }

 protected:
  void Start() override;

  // A collider tagged "Player" or "Enemy" entered; `character` is its ICharacter, or
  // null when the template forgot it (already logged).
  virtual void OnCharacterEnter(Collider2D& other, ICharacter* character) = 0;

  Ref<Collider2D> _col;

 private:
  Handle<Collider2D> _trigger;
};

}  // namespace rb
