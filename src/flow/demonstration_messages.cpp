/*
 * Builds the solution path from what follows the last slash; a path without one is used whole.
 */
#include "flow/demonstration_messages.h"

namespace rb {

std::string SolutionResourcePath(const std::string& mapPath) {
  auto slash = mapPath.find_last_of('/');
  return "Solutions/" + (slash == std::string::npos ? mapPath : mapPath.substr(slash + 1));
}

}  // namespace rb
