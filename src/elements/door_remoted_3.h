#pragma once

#include "core/vec.h"
#include "elements/object_remoted.h"
#include "flow/i_object_revive.h"
#include "platform/scene/object_ref.h"
#include "platform/scene/type_builder.h"
#include "platform/tween/tween_handle.h"

namespace rb {

// A door of two leaves that turn (the shortest way, linearly, over `_duration`
// seconds) between two pairs of angles in degrees: State1 turns them to position 1,
// State2 to position 2 (the opposite sense of the sliding door).
class DoorRemoted_3 : public ObjectRemoted, public IObjectRevive {
 public:
  static void Describe(TypeBuilder<DoorRemoted_3>& t) {
    t.Field("_part1", &DoorRemoted_3::_part1)
        .Field("_part2", &DoorRemoted_3::_part2)
        .Field("_state", &DoorRemoted_3::_state)
        .Field("_duration", &DoorRemoted_3::_duration)
        .Field("_rotatePart1_1", &DoorRemoted_3::_rotatePart1_1)
        .Field("_rotatePart1_2", &DoorRemoted_3::_rotatePart1_2)
        .Field("_rotatePart2_1", &DoorRemoted_3::_rotatePart2_1)
        .Field("_rotatePart2_2", &DoorRemoted_3::_rotatePart2_2);
  }

  void DoRemote(RemoteState state) override { Move(state); }
  void Move(RemoteState state);
  void MoveState1() { Move(RemoteState::State1); }
  void MoveState2() { Move(RemoteState::State2); }
  void Revive() override;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void KillTweens();

  TweenHandle _tween;
  TweenHandle _tween2;
  Ref<GameObject> _part1;
  Ref<GameObject> _part2;
  State _state = State::Pos1;
  float _duration = 1;
  Vec3 _rotatePart1_1{0, 0, 0};
  Vec3 _rotatePart1_2{0, 0, 0};
  Vec3 _rotatePart2_1{0, 0, 0};
  Vec3 _rotatePart2_2{0, 0, 0};
};

}  // namespace rb
