/*
 * Samples the transform at three points; subtracting the mapped origin leaves the pure axis
 * vectors.
 */
#include "platform/render/affine2.h"

#include "platform/scene/transform.h"

namespace rb {

Affine2 Affine2::Of(const Transform& transform) {
  Vec2 o = transform.TransformPoint({0, 0});
  return {o, transform.TransformPoint({1, 0}) - o, transform.TransformPoint({0, 1}) - o};
}

}  // namespace rb
