/*
 * Start resolves the trigger once and subscribes to its enter event; the handler filters by tag
 * and armed state, then passes the collider on to the derived class's OnCharacterEnter.
 */
#include "elements/contact_hazard.h"

#include "elements/character_lookup.h"
#include "platform/base/log.h"

namespace rb {

void ContactHazard::Start() {
  _trigger = HandleTo(_col ? _col.Get() : GetComponent<Collider2D>());
  Collider2D* col = _trigger.Get();
  if (!col) {
    Log::Error(typeName() + " \"" + gameObject().name + "\" has no trigger collider; it cannot touch anything");
    return;
  }
  bag() += col->onTriggerEnter().Connect([this](Collider2D& other) {
    if (!HasTag(other, "Player") && !HasTag(other, "Enemy")) return;
    if (!IsArmed(other)) return;
    ICharacter* character = CharacterOf(other);
    // Only logged: the hook below still runs with null, so overrides must check the pointer.
    if (!character)
      Log::Error(typeName() + " \"" + gameObject().name + "\": \"" + other.gameObject().name + "\" is tagged " +
                 other.gameObject().tag + " but has no ICharacter");
    OnCharacterEnter(other, character);
  });
}

}  // namespace rb
