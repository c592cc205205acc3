#pragma once

namespace rb {

// Registers the ball shop, the skin offer and notice, the item cells, the coin
// label, the key holder and the skin pickup.
void RegisterShopComponents();

}  // namespace rb
