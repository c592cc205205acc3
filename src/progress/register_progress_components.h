#pragma once

namespace rb {

// Registers the component types of the progress folder; idempotent. Its records
// (worlds, skins, items) are assets, not components, so there are none yet.
void RegisterProgressComponents();

}  // namespace rb
