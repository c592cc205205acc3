#pragma once

#include <filesystem>
#include <string>

namespace rb {

// Where saves, settings and event logs live: $XDG_DATA_HOME/rollbound, or
// ~/.local/share/rollbound when that is unset or not absolute; /save in a browser.
// Does not create it.
std::filesystem::path DefaultDataDirectory();

// Creates the directory and its parents when missing. Returns false and fills error
// (when given) when it cannot be created or a file is in the way.
bool EnsureDirectory(const std::filesystem::path& directory, std::string* error);

}  // namespace rb
