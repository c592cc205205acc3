/*
 * Passes changes of a component's enabled and resting state on to its scene, which relists it and,
 * where due, activates or deactivates it.
 */
#include "platform/scene/component.h"

#include "platform/scene/scene.h"

namespace rb {

Component::~Component() = default;

const Time& Component::time() const { return _owner->scene().time(); }

void Component::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  _enabled = enabled;
  if (_owner) _owner->scene().Relist(*this);
  // In these cases only the flag and the run lists change; no activation or deactivation follows.
  if (_destroyed || !_owner || !_owner->activeInHierarchy() || _owner->scene()._instanceDepth > 0) return;
  if (enabled) _owner->scene().Activate(*this);
  else _owner->scene().Deactivate(*this);
}

void Component::SetPhaseResting(Phase phase, bool resting) {
  const std::uint8_t before = _resting;
  _resting = resting ? (_resting | phase) : (_resting & static_cast<std::uint8_t>(~phase));
  if (_resting != before && _owner) _owner->scene().Relist(*this);
}

}  // namespace rb
