#pragma once

#include "platform/physics/collision_2d.h"
#include "platform/scene/time.h"

namespace rb {

// How hard a contact hit: the summed normal impulses of its points over one fixed step.
struct Collision2DExtensions {
  static float GetImpactForce(const Collision2D& contact, double fixedDeltaTime = Time::kFixedDeltaTime) {
    float impulse = 0;
    for (const ContactPoint2D& point : contact.contacts) impulse += point.normalImpulse;
    return fixedDeltaTime > 0 ? impulse / static_cast<float>(fixedDeltaTime) : 0.0f;
  }
};

}  // namespace rb
