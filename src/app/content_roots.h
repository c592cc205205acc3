#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace rb {

// Where resources are looked up: the content folder (or the one given), then
// the files the build generates (audio, the font).
std::vector<std::filesystem::path> ContentRoots(const std::string& contentDir);

}  // namespace rb
