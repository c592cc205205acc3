#pragma once

namespace rb {

// The run just won is the level's new best (most stars, then fewest seconds): its
// ball path becomes the level's ghost. Published by the win screen.
struct BestRunMessage {};

}  // namespace rb
