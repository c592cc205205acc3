#pragma once

#include <string_view>

#include "flow/i_character.h"
#include "platform/physics/collider_2d.h"

namespace rb {

// The character a collider belongs to: on its object or one of its parents.
inline ICharacter* CharacterOf(const Collider2D& collider) {
  return collider.gameObject().GetComponentInParent<ICharacter>();
}

inline bool HasTag(const Collider2D& collider, std::string_view tag) { return collider.gameObject().CompareTag(tag); }

// Entries already queued in the step a collider was switched off in still arrive;
// an element that disabled its trigger must not fire again from them.
inline bool IsArmed(const Collider2D& collider) { return collider.isActiveAndEnabled(); }

}  // namespace rb
