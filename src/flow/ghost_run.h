#pragma once

#include <memory>
#include <string>

#include "flow/ghost_path.h"
#include "platform/scene/component.h"
#include "platform/scene/object_ref.h"
#include "platform/scene/type_builder.h"

namespace rb {

class GamePlayManager;

// The ghost of a level's best run: samples the ball's path through each run by game
// time since the level start, keeps it as the level's ghost when the run is the new
// best, and while a level with a ghost is played moves a translucent copy of the
// ball skin (`_ghostTemplate`: art only, no collider, no sound) along the best run's
// path, behind the ball. GhostSetting switches it off; a demonstration records nothing.
class GhostRun : public Component {
 public:
  static void Describe(TypeBuilder<GhostRun>& t);

  // The ghost's object while one is shown; null otherwise.
  GameObject* ghost() const { return _ghost.Get(); }
  const GhostPath& recording() const { return _recording; }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void StartRun();
  void KeepAsBest();
  void RemoveGhost();
  bool ShowGhost();

  Ref<GamePlayManager> _gamePlay;
  ResourcePath _ghostTemplate;
  std::unique_ptr<GhostStore> _store;
  std::string _mapPath;
  GhostPath _recording;
  GhostPath _best;
  double _time = 0;
  bool _running = false;
  bool _recordingOn = false;
  Handle<GameObject> _ghost;
};

}  // namespace rb
