#pragma once

#include <filesystem>
#include <vector>

#include "platform/base/json_io.h"

namespace rb {

class Resources;

// Every gallery scene ("Galleries/..." under root) is played from a start to a goal:
// a scene of its own places the ball, and every gallery at least one goal (a flag or a goal door). One error per
// gallery that lacks either.
std::vector<JsonError> ValidateGalleries(Resources& resources, const std::filesystem::path& root);

}  // namespace rb
