/*
 * Keeps one list of enabled cameras for all scenes and converts between world units and device
 * pixels. Cameras join the list when enabled and leave it when disabled, so lookups filter it by
 * scene. Both point conversions share one world-to-pixels map, which is inverted for the way back.
 */
#include "platform/render/camera.h"

#include <algorithm>

#include "platform/render/render_system.h"
#include "platform/scene/scene.h"

namespace rb {

namespace {
std::vector<Camera*>& EnabledCameras() {
  static std::vector<Camera*> cameras;
  return cameras;
}
// The view is 2 * orthographicSize units high, so 720 pixels at size 5 give 72 per unit. The floor
// keeps a zero or negative size from dividing by zero or flipping the view.
float PixelsPerUnit(Vec2 viewport, float orthographicSize) { return viewport.y / (2 * std::max(orthographicSize, 1e-4f)); }
}  // namespace

void Camera::OnEnable() { EnabledCameras().push_back(this); }

void Camera::OnDisable() { std::erase(EnabledCameras(), this); }

const std::vector<Camera*>& Camera::EnabledInAnyScene() { return EnabledCameras(); }

std::vector<Camera*> Camera::Enabled(Scene& scene) {
  std::vector<Camera*> out;
  for (Camera* camera : EnabledCameras())
    if (&camera->scene() == &scene) out.push_back(camera);
  return out;
}

Camera* Camera::Main(Scene& scene) {
  Camera* first = nullptr;
  for (Camera* camera : EnabledCameras()) {
    if (&camera->scene() != &scene) continue;
    if (camera->gameObject().CompareTag("MainCamera")) return camera;
    if (!first) first = camera;
  }
  return first;
}

Vec2 Camera::viewportSize() const {
  if (auto* system = scene().Service<RenderSystem>(); system && system->device()) return system->device()->size();
  return kDefaultViewport;
}

float Camera::pixelsPerUnit() const { return PixelsPerUnit(viewportSize(), orthographicSize); }

Vec2 Camera::halfExtents() const {
  // Asked per bullet per frame: the device is looked up once.
  Vec2 size = viewportSize();
  float ppu = PixelsPerUnit(size, orthographicSize);
  return {size.x / 2 / ppu, size.y / 2 / ppu};
}

Affine2 Camera::WorldToPixels(Vec2 centre, float orthoSize, Vec2 viewport) {
  float ppu = PixelsPerUnit(viewport, orthoSize);
  // Applied right to left: centre to zero, scale with y flipped, shift to the middle. At 1280x720
  // and size 5, a point one unit above the centre lands at (640, 288).
  return Affine2::Translate(viewport / 2) * Affine2::Scale({ppu, -ppu}) * Affine2::Translate(-centre);
}

Affine2 Camera::WorldToPixels() const {
  return WorldToPixels(transform().position().xy(), orthographicSize, viewportSize());
}

Vec2 Camera::WorldToScreenPoint(Vec2 world) const { return WorldToPixels().Apply(world); }

Vec2 Camera::ScreenToWorldPoint(Vec2 pixels) const { return WorldToPixels().Inverse().Apply(pixels); }

}  // namespace rb
