/*
 * Moves its object part of the way to the target plus offset each frame, keeping its own z.
 */
#include "app/sandbox/follow_camera.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/scene.h"

namespace rb {

void FollowCamera::LateUpdate() {
  GameObject* target = _target.Get();
  if (!target) return;
  Vec3 at = transform().position();
  Vec2 goal = target->transform().position().xy() + _offset;
  // Smoothing 6 and a 1/60 s frame give k of about 0.095; the exponential keeps the easing
  // independent of frame rate.
  float k = 1.0f - std::exp(-_smoothing * static_cast<float>(time().deltaTime));
  Vec2 next = Vec2::Lerp(at.xy(), goal, std::clamp(k, 0.0f, 1.0f));
  transform().SetPosition({next.x, next.y, at.z});
}

}  // namespace rb
