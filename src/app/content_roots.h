#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace rb {

// Where resources are looked up: the content folder (or the one given), then the files
// the build generates (audio, the font). An installed game keeps both in
// <prefix>/share/rollbound beside <prefix>/bin; a game run from its build folder
// uses the source tree's content and the build's generated files.
std::vector<std::filesystem::path> ContentRoots(const std::string& contentDir);

// The same, for a game whose program is the given file (tests use it).
std::vector<std::filesystem::path> ContentRoots(const std::string& contentDir,
                                                const std::filesystem::path& executable);

// The running program's own file, empty when the system does not say.
std::filesystem::path ExecutablePath();

}  // namespace rb
