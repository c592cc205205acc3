#pragma once

#include "platform/scene/component.h"
#include "platform/scene/object_ref.h"
#include "platform/scene/type_builder.h"

namespace rb {

class Resources;

class CameraManager;
class MapManager;

// Drives the play of levels: on the level messages it builds the map
// GameData::LevelMapPath ("MyMaps/map_" + Lv) and the "Ball" at the start checkpoint, hands both to the
// camera, rebuilds on replay and next, clears on a return to a menu, and puts the
// ball back at its checkpoint on revive. Counts GameData::Duration every second.
//
// The ball's component that implements IObjectRevive is told to revive once it
// has been put back at its checkpoint. A ball that falls out of the level (more
// than kFallOutDepth world units below the map's bottom anchor) is lost as in a pit.
class GamePlayManager : public Component {
 public:
  static constexpr float kFallOutDepth = 2;
  static constexpr int kFallOutDamage = 5;  // a pit's: more than a full ball's health

  static void Describe(TypeBuilder<GamePlayManager>& t);

  // Builds the level, or puts the ball back when a revive is pending.
  void Play();
  // Reads ahead what starting the current level builds (its map, the ball, the world's
  // backdrop), so the frame that starts it only builds. For load time, outside the frames.
  static void WarmCurrentLevel(Resources& resources);
  // Clears now and plays again next frame, once the old map and ball are gone.
  void Replay();
  // Destroys the level map, then the ball.
  void Clear();

  MapManager* mapManager() const { return _mapManager.Get(); }
  GameObject* ball() const { return _player.Get(); }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void ResetLevelState();
  void LogLevelStart(const char* from);
  bool LoadMap();
  // Plays in the first frame after the cleared map and ball are freed.
  void PlayOnceCleared();
  // GameData::Duration goes up one second of game time from now on.
  void CountSecondsFromNow();

  Ref<MapManager> _mapManager;
  Handle<GameObject> _player;
  Ref<CameraManager> _cameraManager;
  bool _onStart = false;
  bool _revive = false;
  // The Play a Replay waits for; a second Replay in the same frame replaces it.
  Subscription _pendingPlay;
  Subscription _seconds;
  // What Clear destroyed, alive until the end of its frame.
  Handle<GameObject> _leavingMap;
  Handle<GameObject> _leavingBall;
};

}  // namespace rb
