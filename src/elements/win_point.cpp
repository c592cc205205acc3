/*
 * Turns the ball's entry into an armed box trigger into a win, then disables the trigger so it
 * fires once.
 */
#include "elements/win_point.h"

#include "elements/character_lookup.h"
#include "elements/goal_reached.h"
#include "platform/base/log.h"

namespace rb {

void WinPoint::Awake() { _col = HandleTo(GetComponent<BoxCollider2D>()); }

void WinPoint::Start() {
  BoxCollider2D* col = _col.Get();
  if (!col) {
    Log::Error("WinPoint \"" + gameObject().name + "\" has no BoxCollider2D; the level cannot be won there");
    return;
  }
  bag() += col->onTriggerEnter().Connect([this](Collider2D& other) {
    // The handle is resolved on each entry, so a collider that is gone ends the callback.
    BoxCollider2D* self = _col.Get();
    if (!self || !IsArmed(*self) || !HasTag(other, "Player")) return;
    ReachGoal(*this, other);
    self->SetEnabled(false);
  });
}

}  // namespace rb
