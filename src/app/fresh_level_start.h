#pragma once

#include <cstdint>

#include "core/subscription.h"

namespace rb {

class Engine;

// The fixed-step backlog a level started with --level or --map has when it is built.
inline constexpr double kLevelStartBacklog = 1.0 / 60;

// From now on every level start meets the fixed steps as a start at launch does, and the
// random generator (and the shakes' seeds) at the run's seed with no draws and a physics
// world as fresh as at launch, so a level reached through menus and earlier levels runs
// exactly as one started directly. Lasts as long as the subscription.
[[nodiscard]] Subscription MakeLevelStartsFresh(Engine& engine, std::uint32_t seed);

}  // namespace rb
