#pragma once

#include <vector>

#include "elements/object_remoted.h"
#include "elements/remote_devices.h"
#include "elements/use_button_offer.h"
#include "flow/i_object_revive.h"
#include "platform/physics/collider_2d.h"
#include "platform/scene/component.h"
#include "platform/scene/object_ref.h"
#include "platform/scene/type_builder.h"

namespace rb {

// A lever: while the ball stands in its zone the use button is offered; each use
// sends the current command to every device and flips the lever to the other one.
// `_trans1` is shown while the next command is State1, `_trans2` while it is State2.
class Remote : public Component, public IObjectRevive {
 public:
  using State = RemoteState;

  static void Describe(TypeBuilder<Remote>& t) {
    t.Field("_collider", &Remote::_collider)
        .Field("_remoteds", &Remote::_remoteds)
        .Field("_state", &Remote::_state)
        .Field("_trans1", &Remote::_trans1)
        .Field("_trans2", &Remote::_trans2)
        .Field("_objectRemoteds", &Remote::_objectRemoteds);
  }

  void UseRemote();
  // Flips to the command after `state` and shows its picture.
  void StateRemote(State state);
  // Rebuilds the device objects from `_remoteds`.
  void Reload();
  // Back to the starting command and picture.
  void Revive() override;

  State state() const { return _state; }
  bool offered() const { return _use.offered(); }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void ShowPicture();

  Ref<Collider2D> _collider;
  std::vector<Ref<ObjectRemoted>> _remoteds;
  State _state = State::State1;
  Ref<GameObject> _trans1;
  Ref<GameObject> _trans2;
  State _startState = State::State1;
  std::vector<Ref<GameObject>> _objectRemoteds;
  RemoteDevices _remoteds_2;
  UseButtonOffer _use;
};

}  // namespace rb
