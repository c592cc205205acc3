/*
 * Lifts the rigid body of whatever enters the trigger by kLift; the collider is looked up in Awake
 * and listened to from Start on.
 */
#include "elements/platfrom_teleport.h"

#include "platform/base/log.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/scene/game_object.h"

namespace rb {

void PlatfromTeleport::Awake() { _col = HandleTo(GetComponent<Collider2D>()); }

void PlatfromTeleport::Start() {
  Collider2D* col = _col.Get();
  if (!col) {
    Log::Error("PlatfromTeleport \"" + gameObject().name + "\" has no trigger collider; it lifts nothing");
    return;
  }
  bag() += col->onTriggerEnter().Connect([](Collider2D& other) {
    Rigidbody2D* body = other.attachedRigidbody();
    if (!body) return;
    Transform& moved = body->transform();
    Vec3 at = moved.position();
    // Only y changes: a body that enters at y = -5 is put at y = 7.
    moved.SetPosition({at.x, at.y + kLift, at.z});
  });
}

}  // namespace rb
