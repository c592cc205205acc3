#pragma once

#include <filesystem>

namespace rb {

// Adds the pad descriptions of a gamecontrollerdb.txt file to SDL's own database.
// A missing file is normal (nothing happens); a file SDL cannot read is logged
// with its path, and the pads SDL already knows keep working. Returns how many
// descriptions were added, or -1 when the file could not be read.
int LoadControllerMappings(const std::filesystem::path& file);

}  // namespace rb
