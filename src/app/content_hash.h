#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace rb {

// A short hash (16 hex digits) of every file under the content roots, by relative path and
// bytes, so a bug report knows the exact content it was written with. A root that cannot be
// read counts as empty.
std::string ContentHash(const std::vector<std::filesystem::path>& roots);

}  // namespace rb
