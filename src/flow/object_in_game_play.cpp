/*
 * Remembers the object's world pose in Start and restores it on each ReviveMessage.
 */
#include "flow/object_in_game_play.h"

#include "core/message_broker.h"
#include "flow/i_object_revive.h"
#include "flow/level_messages.h"
#include "platform/physics/rigidbody_2d.h"

namespace rb {

void ObjectInGamePlay::Start() {
  _pos = transform().position();
  _rotate = transform().eulerAngles();
  bag() += MessageBroker::Default().Receive<ReviveMessage>([this](const ReviveMessage&) { OnRevive(); });
}

void ObjectInGamePlay::OnRevive() {
  // An implementer replaces the whole reset, so it must restore the pose and stop the body itself
  // if it needs that.
  if (auto* self = GetComponent<IObjectRevive>()) {
    self->Revive();
    return;
  }
  transform().SetPosition(_pos);
  transform().SetEulerAngles(_rotate);
  if (auto* body = GetComponent<Rigidbody2D>()) body->SetVelocity({0, 0});
}

}  // namespace rb
