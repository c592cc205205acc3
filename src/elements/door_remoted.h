#pragma once

#include "core/vec.h"
#include "elements/object_remoted.h"
#include "flow/i_object_revive.h"
#include "platform/scene/type_builder.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_handle.h"

namespace rb {

// A door that slides between `_pos1` and `_pos2` (world units; z is kept): State1
// sends it to `_pos2`, State2 to `_pos1`, at the speed of one full travel in
// `_duration` seconds. With `_ignoreRemote` it ignores switches and moves by itself
// from its starting end, `_loop` loops (-1 endless) of `_loopType`. A commanded door
// coming down onto the ball goes back to the end it came from.
class DoorRemoted : public ObjectRemoted, public IObjectRevive {
 public:
  // The clock its moves run on: the game's (stops with the time scale) or the real one.
  enum class UpdateType { Normal = 0, Unscaled = 1 };

  static void Describe(TypeBuilder<DoorRemoted>& t) {
    t.Field("_pos1", &DoorRemoted::_pos1)
        .Field("_pos2", &DoorRemoted::_pos2)
        .Field("_state", &DoorRemoted::_state)
        .Field("_duration", &DoorRemoted::_duration)
        .Field("_easeType", &DoorRemoted::_easeType)
        .Field("_loop", &DoorRemoted::_loop)
        .Field("_ignoreRemote", &DoorRemoted::_ignoreRemote)
        .Field("_loopType", &DoorRemoted::_loopType)
        .Field("_updateType", &DoorRemoted::_updateType);
  }

  void DoRemote(RemoteState state) override;
  // Slides to the command's end from wherever the door is, in the time the rest of
  // the way takes at full-travel speed.
  void Move(RemoteState state);
  void AutoMove();
  void Revive() override;
  // Both ends to where the door stands now (a template-editing aid).
  void ResetPivot();

  State state() const { return _state; }
  bool moving() const { return _tween.IsActive(); }
  float verlocity() const { return _verlocity; }

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override { _tween.Kill(); }

 private:
  void PlaceAt(Vec2 p);
  void WatchForTheBall();
  TweenHandle MoveTo(Vec2 p, double seconds);

  Vec2 _pos1{0, 0};
  Vec2 _pos2{0, 0};
  State _state = State::Pos1;
  State _startState = State::Pos1;
  float _duration = 2;
  Ease _easeType = Ease::Linear;
  int _loop = 0;
  bool _ignoreRemote = false;
  LoopType _loopType = LoopType::Yoyo;
  UpdateType _updateType = UpdateType::Normal;
  TweenHandle _tween;
  float _verlocity = 0;  // units per second
  bool _ballBelow = false;  // the ball touches the door's underside
  RemoteState _command = RemoteState::State2;  // what the running move obeys
  float _lastY = 0;
};

RB_ENUM_NAMES(DoorRemoted::UpdateType,
              {{DoorRemoted::UpdateType::Normal, "Normal"}, {DoorRemoted::UpdateType::Unscaled, "Unscaled"}});

}  // namespace rb
