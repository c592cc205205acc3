#pragma once

#include <vector>

#include "elements/i_object_remoted.h"
#include "elements/remote_devices.h"
#include "platform/physics/collider_2d.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/object_ref.h"
#include "platform/scene/type_builder.h"

namespace rb {

// A pressure plate: any dynamic body on it sends `_stateDefault` to the devices,
// any of them leaving sends the other command (a body still on it presses again on
// its next physics step). Its picture is the IAnimRemote among its children.
class RemoteButton : public Component {
 public:
  static void Describe(TypeBuilder<RemoteButton>& t) {
    t.Field("_collider", &RemoteButton::_collider)
        .Field("_objectRemoteds", &RemoteButton::_objectRemoteds)
        .Field("_stateDefault", &RemoteButton::_stateDefault);
  }

  void PressRemoteButotn(bool press);
  bool pressed() const { return _pressed; }

 protected:
  void Start() override;

 private:
  bool IsPresser(const Collider2D& other) const;
  void Forget(const Collider2D& other);

  Ref<Collider2D> _collider;
  std::vector<Ref<GameObject>> _objectRemoteds;
  RemoteDevices _remoteds_2;
  Handle<Component> _animOwner;
  IAnimRemote* _anim = nullptr;  // valid while _animOwner is
  bool _isStay = false;
  bool _pressed = false;
  RemoteState _stateDefault = RemoteState::State1;
  RemoteState _state1 = RemoteState::State1;
  RemoteState _state2 = RemoteState::State2;
  // Bodies that pressed, so their exit counts even once they are no longer dynamic.
  std::vector<Handle<Collider2D>> _pressers;
};

}  // namespace rb
