/*
 * Tracks a level map's checkpoints, markers, camera bounds and camera users. Awake collects them
 * as handles, and Start listens to the checkpoints and hands out the camera. Both SetCheckPoint
 * overloads pick a start point, move the left bound to its marker and pass the bounds to the
 * camera, if SetCam has given one.
 */
#include "flow/map_manager.h"

#include "flow/camera_manager.h"
#include "flow/check_point.h"
#include "flow/i_camera_user.h"
#include "platform/base/log.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/rigidbody_2d.h"

namespace rb {

namespace {
constexpr const char* kStartPointError = "Dont Have Start Point. Only Have A Start Point";
constexpr const char* kManyStartPointsError = "Have More Than 2 Start Point. Only Have A Start Point";
// The camera's left bound sits this far right of a revive checkpoint's start marker.
constexpr float kStartMarkerMargin = 0.25f;
}  // namespace

void MapManager::Describe(TypeBuilder<MapManager>& t) {
  t.Field("_anchorBottomLeft", &MapManager::_anchorBottomLeft).Field("_anchorTopRight", &MapManager::_anchorTopRight);
}

void MapManager::Awake() {
  auto found = gameObject().GetComponentsInChildren<CheckPoint>();
  for (std::size_t i = 0; i < found.size(); ++i) {
    // Ids count from 0 in hierarchy order, so inserting a checkpoint shifts the ids of those after
    // it.
    found[i]->SetId(static_cast<int>(i));
    _checkPoint.push_back(HandleTo(found[i]));
  }
  for (Transform* child : transform().children()) {
    if (!found.empty()) {
      CheckPoint* start = FirstStartPoint();
      Transform* marker = start ? start->StartMapTrans() : nullptr;
      _startMap = marker ? marker->gameObject().handle() : Handle<GameObject>();
    }
    if (child->gameObject().name.find("EndMap") != std::string::npos) _endMap = child->gameObject().handle();
  }
  for (ICameraUser* user : gameObject().GetComponentsInChildren<ICameraUser>())
    if (auto* component = dynamic_cast<Component*>(user)) _cameraUsers.push_back(component->HandleOf(user));
  // A wrong number of start points is only logged: none and two or more each have their message,
  // exactly one passes silently, and the map runs on in every case.
  if (found.empty()) {
    Log::Error(kStartPointError);
    return;
  }
  int starts = 0;
  for (CheckPoint* c : found)
    if (c->StartPoint()) ++starts;
  if (starts == 0) Log::Error(kStartPointError);
  else if (starts >= 2) Log::Error(kManyStartPointsError);
}

void MapManager::Start() {
  for (CheckPoint* c : CheckPoints()) {
    // The handler clears every checkpoint's flag, the sender's included, so a flag set before the
    // signal would be lost; the new start point has to be marked after it.
    bag() += c->onHandleSetCheckPoint.Connect([this](bool) {
      // Walks the handles in place: a checkpoint reached in play builds no list.
      for (const Handle<CheckPoint>& h : _checkPoint)
        if (CheckPoint* other = h.Get()) other->SetStartPoint(false);
    });
  }
  HandCameraToUsers();
}

void MapManager::SetCam(CameraManager* cam) {
  _cam = HandleTo(cam);
  HandCameraToUsers();
}

// Runs from both Start and SetCam, so the order of the two does not matter. Until a camera is set,
// the users receive null.
void MapManager::HandCameraToUsers() {
  for (ICameraUser* user : CameraUsers()) user->SetCam(_cam.Get());
}

std::vector<ICameraUser*> MapManager::CameraUsers() const {
  std::vector<ICameraUser*> out;
  for (auto& u : _cameraUsers)
    if (ICameraUser* user = u.Get()) out.push_back(user);
  return out;
}

// Checkpoints that are gone are skipped, which moves later ones forward in the list. That is why
// SetCheckPoint compares Id() instead of using the id as an index.
std::vector<CheckPoint*> MapManager::CheckPoints() const {
  std::vector<CheckPoint*> out;
  for (auto& c : _checkPoint)
    if (CheckPoint* p = c.Get()) out.push_back(p);
  return out;
}

CheckPoint* MapManager::FirstStartPoint() const {
  for (CheckPoint* c : CheckPoints())
    if (c->StartPoint()) return c;
  return nullptr;
}

Transform* MapManager::StartMap() const {
  GameObject* o = _startMap.Get();
  return o ? &o->transform() : nullptr;
}

Transform* MapManager::EndMap() const {
  GameObject* o = _endMap.Get();
  return o ? &o->transform() : nullptr;
}

void MapManager::SetCheckPoint(int id) {
  auto all = CheckPoints();
  // All flags are cleared first, so that the one chosen below ends up as the only start point.
  for (CheckPoint* c : all) c->SetStartPoint(false);
  Log::Info("SetCheckPoint id");
  CheckPoint* target = nullptr;
  for (CheckPoint* c : all)
    if (c->Id() == id) {
      target = c;
      break;
    }
  if (!target) {
    // Without a start point the ball would have nowhere to revive: use the level's start.
    Log::Error("SetCheckPoint: the map has no checkpoint " + std::to_string(id) + "; reviving at the level start");
    for (CheckPoint* c : all)
      if (c->StartPointDefault()) {
        c->SetNewStartPoint();
        break;
      }
    return;
  }
  target->SetNewStartPoint();
  // Such a checkpoint becomes the start point but leaves the camera bounds as they were.
  if (target->NoResetStartPoint()) return;
  Transform* marker = target->StartMapTrans();
  if (!marker) {
    Log::Warning("SetCheckPoint: checkpoint " + std::to_string(id) + " has no start marker; the camera keeps its bounds");
    return;
  }
  // Only the left edge moves: a marker at x = 12 gives 12.25. The new value is stored even without
  // a camera, so AnchorBottomLeft() reports it.
  _anchorBottomLeft.x = marker->position().x + kStartMarkerMargin;
  if (CameraManager* cam = _cam.Get()) cam->SetNewAnchorCam(_anchorBottomLeft, _anchorTopRight);
}

// Uses the first checkpoint flagged at the moment, so a revive at a chosen id needs the other
// overload called before this one. With no start point it returns before touching the body. A
// missing marker leaves the left bound as it was, but the camera is still given the bounds.
void MapManager::SetCheckPoint(Collider2D& col) {
  Log::Info("SetCheckPoint");
  CheckPoint* start = FirstStartPoint();
  if (!start) {
    Log::Error(kStartPointError);
    return;
  }
  start->SetNewStartPoint();
  if (Transform* marker = start->StartMapTrans()) _anchorBottomLeft.x = marker->position().x + kStartMarkerMargin;
  if (Transform* spawn = start->PosSpawn()) col.transform().SetPosition(spawn->position());
  if (CameraManager* cam = _cam.Get()) cam->SetNewAnchorCam(_anchorBottomLeft, _anchorTopRight);
  // Stops the body so that it does not carry its speed from before the revive into the spawn
  // point.
  if (Rigidbody2D* body = col.attachedRigidbody()) body->SetVelocity({0, 0});
}

}  // namespace rb
