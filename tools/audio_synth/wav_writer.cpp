/*
 * Builds the whole file in memory, a 44-byte header followed by the samples, and hands it to
 * WriteFileBytes in one go.
 */
#include "wav_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "file_output.h"

namespace rb::synth {

namespace {

// Low byte first whatever the host's byte order: 0x1234 becomes 34 12.
void Put16(std::string& out, std::uint16_t v) {
  out += static_cast<char>(v & 0xff);
  out += static_cast<char>(v >> 8);
}
void Put32(std::string& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xff);
}

}  // namespace

bool WriteWav(const std::filesystem::path& file, const Samples& samples, std::string& error) {
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  std::string bytes;
  bytes.reserve(44 + dataBytes);
  bytes += "RIFF";
  // Counts everything after these first 8 bytes.
  Put32(bytes, 36 + dataBytes);
  bytes += "WAVEfmt ";
  Put32(bytes, 16);
  Put16(bytes, 1);  // PCM
  Put16(bytes, 1);  // mono
  Put32(bytes, kSampleRate);
  Put32(bytes, kSampleRate * 2);
  Put16(bytes, 2);
  Put16(bytes, 16);
  bytes += "data";
  Put32(bytes, dataBytes);
  for (float x : samples) {
    // Scaling by 32767 keeps both ends in range: 1 gives 32767 and -1 gives -32767.
    auto v = static_cast<std::int16_t>(std::lround(std::clamp(x, -1.0f, 1.0f) * 32767.0f));
    Put16(bytes, static_cast<std::uint16_t>(v));
  }
  return WriteFileBytes(file, bytes, error);
}

}  // namespace rb::synth
