#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace rb {

// What the header of a sound file says, read without decoding it.
struct AudioFileInfo {
  int sampleRate = 0;  // Hz
  int channels = 0;
  double lengthSeconds = 0;
};

// Reads a RIFF WAV or Ogg Vorbis file's header; none (with the reason in error)
// when the file is missing, truncated or of another kind.
std::optional<AudioFileInfo> ReadAudioFileInfo(const std::filesystem::path& file, std::string& error);

}  // namespace rb
