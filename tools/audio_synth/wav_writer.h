#pragma once

#include <filesystem>
#include <string>

#include "synth.h"

namespace rb::synth {

// Writes 16-bit mono PCM at kSampleRate; samples are clamped to -1..1.
// Returns false with a message naming the file when it cannot be written.
bool WriteWav(const std::filesystem::path& file, const Samples& samples, std::string& error);

}  // namespace rb::synth
