#include "elements/parallax_background.h"

#include "platform/render/camera.h"
#include "platform/scene/transform.h"

namespace rb {

void ParallaxBackground::FindCamera() {
  Camera* camera = Camera::Main(scene());
  if (!camera) return;
  _camTransform = camera->gameObject().handle();
  _lastCamPostion = camera->transform().position();
}

void ParallaxBackground::FixedUpdate() {
  GameObject* camera = _camTransform.Get();
  if (!camera) {
    // The camera came later or was replaced: follow the new one from where it is.
    FindCamera();
    return;
  }
  Vec3 now = camera->transform().position();
  float dx = now.x - _lastCamPostion.x;
  Vec3 local = transform().localPosition();
  transform().SetLocalPosition({local.x + dx * _parallaxEffectMultiplier.x, local.y, local.z});
  _lastCamPostion = now;
}

}  // namespace rb
