#include "app/overview.h"

#include <algorithm>

#include "flow/camera_manager.h"
#include "flow/map_manager.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"

namespace rb {

namespace {
// A thin border so the anchors' edges stay visible.
constexpr float kMargin = 1.02f;
}  // namespace

bool FitCameraToLevel(Scene& scene, std::string& error) {
  auto* map = scene.FindFirst<MapManager>();
  if (!map) {
    error = "no level map is loaded (start one with --level N)";
    return false;
  }
  Camera* camera = Camera::Main(scene);
  if (!camera) {
    error = "the scene has no camera";
    return false;
  }
  Vec2 bl = map->AnchorBottomLeft();
  Vec2 tr = map->AnchorTopRight();
  Vec2 size{std::max(tr.x - bl.x, 1.0f), std::max(tr.y - bl.y, 1.0f)};
  Vec2 viewport = camera->viewportSize();
  float aspect = viewport.y > 0 ? viewport.x / viewport.y : 16.0f / 9.0f;
  float fitted = std::max(size.y * 0.5f, size.x * 0.5f / aspect) * kMargin;

  // The follow would pull the camera back to the ball on the next step.
  if (auto* manager = camera->gameObject().GetComponent<CameraManager>()) manager->SetEnabled(false);
  Transform& t = camera->transform();
  // The world's background hangs under the camera and is sized for its own view.
  float zoom = camera->orthographicSize > 0 ? fitted / camera->orthographicSize : 1.0f;
  Vec3 s = t.localScale();
  t.SetLocalScale({s.x * zoom, s.y * zoom, s.z});
  camera->orthographicSize = fitted;
  t.SetPosition({(bl.x + tr.x) * 0.5f, (bl.y + tr.y) * 0.5f, t.position().z});

  for (Canvas* canvas : scene.FindAll<Canvas>()) canvas->gameObject().SetActive(false);
  return true;
}

}  // namespace rb
