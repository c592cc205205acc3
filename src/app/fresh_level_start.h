#pragma once

#include <cstdint>

#include "core/subscription.h"

namespace rb {

class Engine;

// From now on every level start meets the random generator (and the shakes' seeds) at the
// run's seed with no draws and a physics world as fresh as at launch, so a level reached
// through menus and earlier levels runs exactly as one started directly. Lasts as long as
// the subscription.
[[nodiscard]] Subscription MakeLevelStartsFresh(Engine& engine, std::uint32_t seed);

}  // namespace rb
