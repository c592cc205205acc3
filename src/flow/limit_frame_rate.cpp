/*
 * Sets the scene clock's target frame rate once, when the component awakes.
 */
#include "flow/limit_frame_rate.h"

#include "platform/scene/scene.h"
#include "platform/scene/time.h"

namespace rb {

void LimitFrameRate::Awake() { scene().time().targetFrameRate = kTargetFrameRate; }

}  // namespace rb
