#include "elements/remote_button.h"

#include <algorithm>

#include "core/message_broker.h"
#include "flow/level_messages.h"
#include "platform/base/log.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/scene/scene.h"

namespace rb {

namespace {

// A body's own sensors (the ball's danger and magnet reach) reach far past it; only
// its solid shapes stand on the plate.
bool IsDynamicBody(const Collider2D& other) {
  if (other.isTrigger()) return false;
  Rigidbody2D* body = other.attachedRigidbody();
  return body && body->bodyType() == RigidbodyType2D::Dynamic;
}

}  // namespace

void RemoteButton::Start() {
  _state1 = _stateDefault;
  _state2 = Other(_stateDefault);
  for (Transform* child : transform().children()) {
    if (auto* anim = child->gameObject().GetComponentInChildren<IAnimRemote>(true)) {
      _anim = anim;
      _animOwner = HandleTo(dynamic_cast<Component*>(anim));
      break;
    }
  }
  if (!_anim) Log::Error("RemoteButton \"" + gameObject().name + "\" has no plate picture (AnimRedButton) among its children");
  _remoteds_2.Resolve(_objectRemoteds, gameObject().name);
  Collider2D* zone = _collider.Get();
  if (!zone) zone = GetComponent<Collider2D>();
  if (!zone) {
    Log::Error("RemoteButton \"" + gameObject().name + "\" needs a trigger _collider; nothing can press it");
    return;
  }
  bag() += zone->onTriggerEnter().Connect([this](Collider2D& other) {
    if (!IsDynamicBody(other)) return;
    if (!IsPresser(other)) _pressers.push_back(HandleTo(&other));
    PressRemoteButotn(true);
  });
  bag() += zone->onTriggerStay().Connect([this](Collider2D& other) {
    if (!IsDynamicBody(other)) return;
    if (!IsPresser(other)) _pressers.push_back(HandleTo(&other));
    if (_isStay) return;
    _isStay = true;
    PressRemoteButotn(true);
  });
  bag() += zone->onTriggerExit().Connect([this](Collider2D& other) {
    if (!IsPresser(other)) return;
    Forget(other);
    _isStay = false;
    PressRemoteButotn(false);
  });
  // A revive may put devices back while a body still holds the plate down; once the
  // revive's own exits are through, a plate still pressed says so again.
  bag() += MessageBroker::Default().Receive<ReviveMessage>([this](const ReviveMessage&) {
    bag() += scene().gameTimers().NextFrame([this] {
      if (_pressed) _remoteds_2.Send(_state1);
    });
  });
}

bool RemoteButton::IsPresser(const Collider2D& other) const {
  return std::any_of(_pressers.begin(), _pressers.end(), [&](const Handle<Collider2D>& h) { return h.Get() == &other; });
}

void RemoteButton::Forget(const Collider2D& other) {
  std::erase_if(_pressers, [&](const Handle<Collider2D>& h) { return !h.Get() || h.Get() == &other; });
}

void RemoteButton::PressRemoteButotn(bool press) {
  _pressed = press;
  _remoteds_2.Send(press ? _state1 : _state2);
  if (_anim && _animOwner.Get()) _anim->Press(press);
}

}  // namespace rb
