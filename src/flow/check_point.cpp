/*
 * Makes a checkpoint the place of revival when the ball enters its trigger. Awake records whether
 * it was authored as the start and finds the trigger, Start subscribes to it, and OnPlayerEnter
 * updates the flag, the signal's listeners and GameData. Authored starts and checkpoints passed on
 * the way are treated differently throughout.
 */
#include "flow/check_point.h"

#include "flow/game_data.h"
#include "platform/base/log.h"
#include "platform/physics/collider_2d.h"
#include "sound/sound_manager.h"

namespace rb {

namespace {

// The first direct child whose name contains `part`, for templates that leave the field unset.
GameObject* ChildNamed(Transform& parent, std::string_view part) {
  for (Transform* child : parent.children())
    if (child->gameObject().name.find(part) != std::string::npos) return &child->gameObject();
  return nullptr;
}

}  // namespace

void CheckPoint::Describe(TypeBuilder<CheckPoint>& t) {
  t.Field("_posSpawn", &CheckPoint::_posSpawn)
      .Field("_startCheckPoint", &CheckPoint::_startCheckPoint)
      .Field("_startPoint", &CheckPoint::_startPoint)
      .Field("_col", &CheckPoint::_col)
      .Field("_checkPointOn", &CheckPoint::_checkPointOn)
      .Field("_noResetStartPoint", &CheckPoint::_noResetStartPoint);
}

void CheckPoint::Awake() {
  // Copied before play begins, because _startPoint changes as checkpoints are reached.
  _startPointDefault = _startPoint;
  Collider2D* col = _col.Get() ? _col.Get() : GetComponent<Collider2D>();
  _trigger = HandleTo(col);
}

void CheckPoint::Start() {
  if (!_startPointDefault)
    if (GameObject* flag = Flag()) flag->SetActive(true);
  if (Collider2D* col = _trigger.Get()) {
    bag() += col->onTriggerEnter().Connect([this](Collider2D& other) {
      if (other.gameObject().CompareTag("Player")) OnPlayerEnter();
    });
  } else {
    Log::Error("CheckPoint \"" + gameObject().name + "\" has no trigger collider; the ball cannot pass it");
  }
}

// Looked up on each call: the map asks before this checkpoint's own Awake has run.
Transform* CheckPoint::PosSpawn() const {
  GameObject* spawn = _posSpawn.Get() ? _posSpawn.Get() : ChildNamed(transform(), "PointSpawn");
  return spawn ? &spawn->transform() : nullptr;
}

Transform* CheckPoint::StartMapTrans() const {
  GameObject* marker = _startCheckPoint.Get() ? _startCheckPoint.Get() : ChildNamed(transform(), "StartMap");
  return marker ? &marker->transform() : nullptr;
}

GameObject* CheckPoint::Flag() const {
  GameObject* on = _checkPointOn.Get();
  // Without an indicator, or with one that has no parent, there is no flag and callers skip it.
  if (!on || !on->transform().parent()) return nullptr;
  return &on->transform().parent()->gameObject();
}

void CheckPoint::SetStartPoint(bool startCheckPoint) {
  _startPoint = startCheckPoint;
  // Clearing is silent, so a listener can pass false to every checkpoint without setting off the
  // signal again.
  if (startCheckPoint) onHandleSetCheckPoint.Emit(true);
}

void CheckPoint::SetNewStartPoint() {
  // Set directly rather than through SetStartPoint, so no signal is sent.
  _startPoint = true;
  if (_noResetStartPoint) return;
  if (Transform* marker = StartMapTrans()) marker->gameObject().SetActive(true);
}

void CheckPoint::OnPlayerEnter() {
  // The map's handler clears every start point, this one included.
  SetStartPoint(true);
  GameData& data = GameData::Instance();
  if (!_startPointDefault) {
    if (Log::Heard()) Log::Info("_startPointDefault " + std::to_string(data.StarOnMap().Value()));
    // Saves the star count held at this moment, alongside the revive point set below.
    data.CurrentStarAtCheckPoint = data.StarOnMap().Value();
    if (GameObject* flag = Flag()) flag->SetActive(true);
    if (GameObject* on = _checkPointOn.Get()) on->SetActive(true);
    if (auto* s = SoundManager::Instance()) s->CheckPoint();
    // A passed checkpoint fires once per map.
    if (Collider2D* col = _trigger.Get()) col->SetEnabled(false);
  } else if (GameObject* flag = Flag()) {
    // An authored start hides its flag and keeps its trigger enabled, so entering it again makes
    // it the revive point once more.
    flag->SetActive(false);
  }
  data.idCheckPoint = _id;
  // Restores what the handler called from SetStartPoint has just cleared.
  _startPoint = true;
}

}  // namespace rb
