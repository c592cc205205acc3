#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace rb {

class Scene;

// The simulation state as one 32-bit hash per part, keyed so that the keys sort
// the same however the engine orders its lists:
//   "body:Map/Box~1"   a rigid body by its object path (~N: the Nth sibling of that name)
//   "counter:coinInMap" a game counter
//   "random"            the shared random generator
using StateHashes = std::map<std::string, std::uint32_t>;

StateHashes HashSimulationState(Scene& scene);

}  // namespace rb
