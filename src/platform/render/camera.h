#pragma once

#include <vector>

#include "core/color.h"
#include "core/vec.h"
#include "platform/render/affine2.h"
#include "platform/scene/component.h"
#include "platform/scene/type_builder.h"

namespace rb {

// An orthographic view centred on the object's position. Screen points are
// logical pixels of the device (origin top left, y down); world points are
// world units (y up). Rotation and scale of the object are ignored.
class Camera : public Component {
 public:
  static constexpr Vec2 kDefaultViewport{1280, 720};

  // Half the view height in world units.
  float orthographicSize = 5;
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1};

  static void Describe(TypeBuilder<Camera>& t) {
    t.Field("orthographicSize", &Camera::orthographicSize).Field("backgroundColor", &Camera::backgroundColor);
  }

  // The main camera: the first active, enabled one tagged "MainCamera", else the
  // first active, enabled camera; null when there is none.
  static Camera* Main(Scene& scene);
  // Every active, enabled camera of the scene, in the order they were enabled.
  static std::vector<Camera*> Enabled(Scene& scene);
  // Whether test holds for one of them, tried in that order; builds no list (per-frame callers).
  template <typename Test>
  static bool AnyEnabled(Scene& scene, Test test) {
    for (Camera* camera : EnabledInAnyScene())
      if (&camera->scene() == &scene && test(*camera)) return true;
    return false;
  }

  // The device's size in pixels (kDefaultViewport without a render system).
  Vec2 viewportSize() const;
  float pixelsPerUnit() const;
  // Half the view's width and height in world units.
  Vec2 halfExtents() const;
  Vec2 ScreenToWorldPoint(Vec2 pixels) const;
  Vec2 WorldToScreenPoint(Vec2 world) const;
  Affine2 WorldToPixels() const;

  // The same map for a view with no camera object.
  static Affine2 WorldToPixels(Vec2 centre, float orthographicSize, Vec2 viewport);

 protected:
  // Cameras are looked up every frame (bullets, the renderer): they keep a list
  // of themselves instead of the scene being searched.
  void OnEnable() override;
  void OnDisable() override;
 private:
  static const std::vector<Camera*>& EnabledInAnyScene();
};

}  // namespace rb
