/*
 * Start resolves the pit's trigger and subscribes to its enter event; the handler switches the
 * ball off and then takes kDamage from its health.
 */
#include "elements/death_box.h"

#include "elements/character_lookup.h"
#include "platform/base/log.h"

namespace rb {

void DeathBox::Start() {
  _trigger = HandleTo(_abyss ? _abyss.Get() : GetComponent<Collider2D>());
  Collider2D* abyss = _trigger.Get();
  if (!abyss) {
    Log::Error("DeathBox \"" + gameObject().name + "\" has no trigger collider; the pit cannot catch the ball");
    return;
  }
  bag() += abyss->onTriggerEnter().Connect([this](Collider2D& other) {
    // A ball already swallowed by this step's first entry is not swallowed again.
    if (!HasTag(other, "Player") || !IsArmed(other)) return;
    ICharacter* ball = CharacterOf(other);
    if (!ball) {
      Log::Error("DeathBox \"" + gameObject().name + "\": \"" + other.gameObject().name +
                 "\" is tagged Player but has no ICharacter");
      return;
    }
    // The interface pointer is cast across to reach the game object; a character that is not a
    // Component skips the hiding but still takes the damage.
    if (auto* body = dynamic_cast<Component*>(ball)) body->gameObject().SetActive(false);
    ball->SubtractHealth(kDamage, nullptr);
  });
}

}  // namespace rb
