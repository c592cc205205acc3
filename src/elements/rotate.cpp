/*
 * Turns the object a little each frame and fakes the depth of the turn by scaling its width.
 */
#include "elements/rotate.h"

#include <cmath>
#include <numbers>

#include "platform/scene/time.h"
#include "platform/scene/transform.h"

namespace rb {

void Rotate::Start() {
  // Replaces any authored `angle` with the object's actual rotation.
  angle = transform().eulerAngles();
  _scale = transform().localScale();
}

void Rotate::Update() {
  // Wrapped so a long session keeps its float precision.
  angle.y = std::fmod(angle.y + static_cast<float>(time().deltaTime) * kDegreesPerSecond, 360.0f);
  transform().SetEulerAngles(angle);
  // At 60 degrees the width is half; past 90 it turns negative, which mirrors the picture.
  float width = std::cos(angle.y * std::numbers::pi_v<float> / 180);
  transform().SetLocalScale({_scale.x * width, _scale.y, _scale.z});
}

}  // namespace rb
