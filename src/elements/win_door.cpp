/*
 * Connects the door's trigger to the goal: an entry by the ball while the trigger is armed reaches
 * OnPlayerEnter, which checks the key and then ends the level.
 */
#include "elements/win_door.h"

#include "ball/player.h"
#include "elements/character_lookup.h"
#include "elements/goal_reached.h"
#include "platform/base/log.h"

namespace rb {

// Subscribes when created, not when started, like the rest of the door's setup.
void WinDoor::Awake() {
  _trigger = HandleTo(_col ? _col.Get() : GetComponent<Collider2D>());
  Collider2D* col = _trigger.Get();
  if (!col) {
    Log::Error("WinDoor \"" + gameObject().name + "\" has no trigger collider; the level cannot be won there");
    return;
  }
  bag() += col->onTriggerEnter().Connect([this](Collider2D& other) {
    Collider2D* self = _trigger.Get();
    if (!self || !IsArmed(*self) || !HasTag(other, "Player")) return;
    OnPlayerEnter(other);
  });
}

void WinDoor::OnPlayerEnter(Collider2D& ball) {
  // Returning early leaves the trigger enabled, so the ball can come back with the key.
  if (_lock) {
    auto* player = ball.gameObject().GetComponentInParent<Player>();
    if (!player || !player->HasKeyWinPoint()) return;
  }
  ReachGoal(*this, ball);
  // Looked up afresh after ReachGoal; switching it off stops a second win.
  if (Collider2D* self = _trigger.Get()) self->SetEnabled(false);
}

}  // namespace rb
