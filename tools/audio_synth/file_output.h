#pragma once

#include <filesystem>
#include <string>

namespace rb::synth {

// Writes bytes as the whole file; false with a message naming the file when it cannot.
bool WriteFileBytes(const std::filesystem::path& file, const std::string& bytes, std::string& error);

}  // namespace rb::synth
