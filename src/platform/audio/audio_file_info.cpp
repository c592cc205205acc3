#include "platform/audio/audio_file_info.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace rb {

namespace {

std::uint32_t Le32(const unsigned char* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
std::uint16_t Le16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

std::optional<AudioFileInfo> ReadWav(const std::vector<unsigned char>& b, std::string& error) {
  std::size_t at = 12;
  std::uint32_t byteRate = 0;
  AudioFileInfo info;
  while (at + 8 <= b.size()) {
    const unsigned char* chunk = &b[at];
    std::uint32_t size = Le32(chunk + 4);
    std::size_t body = at + 8;
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      if (size < 16 || body + 16 > b.size()) break;
      info.channels = Le16(&b[body + 2]);
      info.sampleRate = static_cast<int>(Le32(&b[body + 4]));
      byteRate = Le32(&b[body + 8]);
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      if (byteRate == 0 || info.sampleRate <= 0 || info.channels <= 0) {
        error = "the WAV format chunk is missing or invalid";
        return std::nullopt;
      }
      // A writer that stopped early leaves a size larger than the file; play what is there.
      std::size_t available = std::min<std::size_t>(size, b.size() - body);
      info.lengthSeconds = static_cast<double>(available) / byteRate;
      return info;
    }
    at = body + size + (size & 1);  // chunks are padded to even sizes
  }
  error = "the WAV file has no sound data";
  return std::nullopt;
}

std::optional<AudioFileInfo> ReadOgg(const std::vector<unsigned char>& b, std::string& error) {
  static const unsigned char kVorbisId[] = {0x01, 'v', 'o', 'r', 'b', 'i', 's'};
  auto id = std::search(b.begin(), b.end(), std::begin(kVorbisId), std::end(kVorbisId));
  if (id == b.end() || static_cast<std::size_t>(b.end() - id) < 16) {
    error = "the Ogg file holds no Vorbis stream";
    return std::nullopt;
  }
  AudioFileInfo info;
  const unsigned char* p = &*id;
  info.channels = p[11];
  info.sampleRate = static_cast<int>(Le32(p + 12));
  if (info.sampleRate <= 0 || info.channels <= 0) {
    error = "the Vorbis header is invalid";
    return std::nullopt;
  }
  // The last page's granule position is the number of samples per channel.
  for (std::size_t at = b.size() >= 14 ? b.size() - 14 : 0;; --at) {
    if (std::memcmp(&b[at], "OggS", 4) == 0) {
      std::uint64_t granule = Le32(&b[at + 6]) | static_cast<std::uint64_t>(Le32(&b[at + 10])) << 32;
      info.lengthSeconds = static_cast<double>(granule) / info.sampleRate;
      return info;
    }
    if (at == 0) break;
  }
  error = "the Ogg file has no pages";
  return std::nullopt;
}

}  // namespace

std::optional<AudioFileInfo> ReadAudioFileInfo(const std::filesystem::path& file, std::string& error) {
  std::ifstream f(file, std::ios::binary);
  if (!f) {
    error = "cannot open the file";
    return std::nullopt;
  }
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  if (bytes.size() >= 12 && std::memcmp(bytes.data(), "RIFF", 4) == 0 && std::memcmp(&bytes[8], "WAVE", 4) == 0)
    return ReadWav(bytes, error);
  if (bytes.size() >= 27 && std::memcmp(bytes.data(), "OggS", 4) == 0) return ReadOgg(bytes, error);
  error = "not a WAV or Ogg Vorbis file";
  return std::nullopt;
}

}  // namespace rb
