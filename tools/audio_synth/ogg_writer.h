#pragma once

#include <filesystem>
#include <string>

#include "synth.h"

namespace rb::synth {

// Writes Ogg Vorbis, mono at kSampleRate; samples are clamped to -1..1. The last page's
// granule position holds the exact sample count, so decoders give back the same length
// and loops stay seamless. The same samples always give the same bytes.
// Returns false with a message naming the file when it cannot be encoded or written.
bool WriteOgg(const std::filesystem::path& file, const Samples& samples, std::string& error);

}  // namespace rb::synth
