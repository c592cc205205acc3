#pragma once

#include "core/signal.h"
#include "platform/scene/component.h"
#include "platform/scene/object_ref.h"
#include "platform/scene/type_builder.h"

namespace rb {

class Collider2D;

// A place where the ball starts or revives. The ball entering its trigger makes
// it the map's only start point and the revive point (GameData::idCheckPoint).
class CheckPoint : public Component {
 public:
  static void Describe(TypeBuilder<CheckPoint>& t);

  // Where the ball is put when it starts or revives here.
  Transform* PosSpawn() const;
  // The start marker; its x + 0.25 becomes the camera's left bound on a revive here.
  Transform* StartMapTrans() const;
  bool StartPoint() const { return _startPoint; }
  void SetStartPoint(bool startCheckPoint);
  // Index in the map's checkpoint list, given by the map.
  int Id() const { return _id; }
  void SetId(int id) { _id = id; }
  bool NoResetStartPoint() const { return _noResetStartPoint; }
  // The level's own start checkpoint (as authored).
  bool StartPointDefault() const { return _startPointDefault; }

  // Becomes the start point on a revive; shows the start marker unless _noResetStartPoint.
  void SetNewStartPoint();

  // Called with true when the ball makes this checkpoint the start point.
  Signal<bool> onHandleSetCheckPoint;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void OnPlayerEnter();
  // The flag: the parent of the "reached" indicator.
  GameObject* Flag() const;

  Ref<GameObject> _posSpawn;
  Ref<GameObject> _startCheckPoint;
  bool _startPoint = false;
  Ref<Collider2D> _col;
  int _id = 0;
  Ref<GameObject> _checkPointOn;
  bool _noResetStartPoint = false;
  bool _startPointDefault = false;
  Handle<Collider2D> _trigger;
};

}  // namespace rb
