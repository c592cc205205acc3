/*
 * Shows a level through a camera that follows a target inside the map's anchors. Level messages
 * lead to Play, which makes sure a background exists and activates the object; the level menu's
 * message deactivates it and drops the background. StartView and SetNewAnchorCam turn the anchors
 * and the measured view into a range for the camera's centre, and FixedUpdate eases the camera
 * towards the target within that range.
 */
#include "flow/camera_manager.h"

#include <algorithm>

#include "core/message_broker.h"
#include "flow/game_data.h"
#include "flow/level_messages.h"
#include "flow/menu_messages.h"
#include "platform/base/log.h"
#include "platform/render/camera.h"
#include "platform/scene/resources.h"
#include "platform/scene/scene.h"
#include "progress/world.h"

namespace rb {

void CameraManager::Describe(TypeBuilder<CameraManager>& t) {
  t.Field("_moothSpeed", &CameraManager::_moothSpeed)
      .Field("_anchorBottomLeft", &CameraManager::_anchorBottomLeft)
      .Field("_anchorTopRight", &CameraManager::_anchorTopRight);
}

void CameraManager::Awake() {
  _camera = GetComponent<Camera>();
  auto& broker = MessageBroker::Default();
  // These subscriptions have to work while the object is inactive, because Play is what switches
  // it back on.
  bag() += broker.Receive<ClickPlayMessage>([this](const ClickPlayMessage&) { Play(); });
  bag() += broker.Receive<ReplayMessage>([this](const ReplayMessage&) { Play(); });
  bag() += broker.Receive<NextMessage>([this](const NextMessage&) { Play(); });
  bag() += broker.Receive<MenuLevelPopupMessage>([this](const MenuLevelPopupMessage&) {
    _isPlaying = false;
    gameObject().SetActive(false);
    DestroyBackground();
  });
  // Off until the first level.
  if (!_isPlaying) gameObject().SetActive(false);
}

void CameraManager::Start() { StartView(); }

void CameraManager::SetTarget(Transform* target) {
  // Kept as a handle, so FixedUpdate can test whether the target still exists before following it.
  _target = target ? target->gameObject().handle() : Handle<GameObject>();
}

void CameraManager::SetStartEndView(Transform* start, Transform* end) {
  _head = start ? start->gameObject().handle() : Handle<GameObject>();
  _tail = end ? end->gameObject().handle() : Handle<GameObject>();
}

void CameraManager::SetAnchor(Vec2 anchorBottomLeft, Vec2 anchorTopRight) {
  _anchorBottomLeft = anchorBottomLeft;
  _anchorTopRight = anchorTopRight;
  StartView();
}

void CameraManager::SetNewAnchorCam(Vec2 anchorBottomLeft, Vec2 anchorTopRight) {
  _anchorBottomLeft = anchorBottomLeft;
  _anchorTopRight = anchorTopRight;
  // Half the view as last measured; a change of view size since then shows only after the next
  // Measure.
  Vec2 h = (_topRight - _bottomLeft) * 0.5f;
  _centerCamBottomLeft = _anchorBottomLeft + h;
  _centerCamTopRight = _anchorTopRight - h;
}

void CameraManager::Play() {
  const auto& world = GameData::Instance().CurrentWorld();
  // Replaying within the same world keeps the background that is already there.
  if (world && _curWorldId != world->id) {
    _curWorldId = world->id;
    DestroyBackground();
    CreateBackground();
  }
  // Covers a return from the level menu, which destroyed the background but left _curWorldId as it
  // was.
  if (!_bg) CreateBackground();
  _isPlaying = true;
  gameObject().SetActive(true);
}

void CameraManager::Measure() {
  if (!_camera) return;
  // Screen pixels run from the top left, y down.
  Vec2 viewport = _camera->viewportSize();
  _bottomLeft = _camera->ScreenToWorldPoint({0, viewport.y});
  _topRight = _camera->ScreenToWorldPoint({viewport.x, 0});
}

void CameraManager::StartView() {
  if (!_target) Log::Error("Don't have Player");
  Measure();
  // The centre must stay half a view away from each anchor: with anchors at x 0 and 40 and a view
  // 10 wide, it may run from 5 to 35.
  Vec2 h = (_topRight - _bottomLeft) * 0.5f;
  _centerCamBottomLeft = _anchorBottomLeft + h;
  _centerCamTopRight = _anchorTopRight - h;
  if (_target) {
    // Only x and y snap; z keeps the camera's depth.
    float z = transform().position().z;
    transform().SetPosition({_centerCamBottomLeft.x, _centerCamBottomLeft.y, z});
  }
}

void CameraManager::FixedUpdate() {
  GameObject* target = _target.Get();
  if (!target) return;
  Measure();
  Vec3 c = transform().position();
  Vec3 t = target->transform().position();
  Vec2 w{t.x, t.y};
  // While the view sticks out past an anchor and the target is outside the centre range, the axis
  // aims at its present position, and the clamp below brings it back. With range 5 to 35, view
  // width 10, camera at 4 and ball at 2, the aim is 4, clamped to 5.
  bool outsideX = _topRight.x > _anchorTopRight.x || _bottomLeft.x < _anchorBottomLeft.x;
  bool insideRangeX = t.x > _centerCamBottomLeft.x && t.x < _centerCamTopRight.x;
  if (outsideX && !insideRangeX) w.x = c.x;
  bool outsideY = _topRight.y > _anchorTopRight.y || _bottomLeft.y < _anchorBottomLeft.y;
  bool insideRangeY = t.y > _centerCamBottomLeft.y && t.y < _centerCamTopRight.y;
  if (outsideY && !insideRangeY) w.y = c.y;
  // Lower bound first: an inverted range settles at its upper end.
  w.x = std::min(std::max(w.x, _centerCamBottomLeft.x), _centerCamTopRight.x);
  w.y = std::min(std::max(w.y, _centerCamBottomLeft.y), _centerCamTopRight.y);
  // The share of the remaining distance covered per physics step, limited to 1 so it can't
  // overshoot. At 0.125 a gap of 8 shrinks by 1, then by 0.875.
  float k = std::clamp(_moothSpeed, 0.0f, 1.0f);
  transform().SetPosition({c.x + (w.x - c.x) * k, c.y + (w.y - c.y) * k, c.z});
}

void CameraManager::CreateBackground() {
  const auto& world = GameData::Instance().CurrentWorld();
  Resources* resources = scene().Service<Resources>();
  if (!world || !resources) return;
  GameObject* bg = resources->Instantiate(scene(), world->BgWorld(), Vec3{0, 0, 0}, Vec3{0, 0, 0}, &transform());
  if (!bg) {
    Log::Error("CameraManager: no background \"" + world->BgWorld() + "\" for world " + std::to_string(world->id));
    return;
  }
  _bg = bg->handle();
}

void CameraManager::DestroyBackground() {
  if (GameObject* bg = _bg.Get()) scene().Destroy(*bg);
  // An empty handle makes the next Play build a background again.
  _bg.Reset();
}

}  // namespace rb
