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

// Up to count bytes from offset; fewer at the end of the file.
std::vector<unsigned char> ReadAt(std::ifstream& f, std::uint64_t offset, std::size_t count) {
  std::vector<unsigned char> out(count);
  f.clear();
  f.seekg(static_cast<std::streamoff>(offset));
  f.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(count));
  out.resize(static_cast<std::size_t>(std::max<std::streamsize>(0, f.gcount())));
  return out;
}

// Walks the chunk headers only: the sound data itself is never read.
std::optional<AudioFileInfo> ReadWav(std::ifstream& f, std::uint64_t fileSize, std::string& error) {
  std::uint64_t at = 12;
  std::uint32_t byteRate = 0;
  AudioFileInfo info;
  while (at + 8 <= fileSize) {
    auto chunk = ReadAt(f, at, 8);
    if (chunk.size() < 8) break;
    std::uint32_t size = Le32(&chunk[4]);
    std::uint64_t body = at + 8;
    if (std::memcmp(chunk.data(), "fmt ", 4) == 0) {
      if (size < 16 || body + 16 > fileSize) break;
      auto fmt = ReadAt(f, body, 16);
      if (fmt.size() < 16) break;
      info.channels = Le16(&fmt[2]);
      info.sampleRate = static_cast<int>(Le32(&fmt[4]));
      byteRate = Le32(&fmt[8]);
    } else if (std::memcmp(chunk.data(), "data", 4) == 0) {
      if (byteRate == 0 || info.sampleRate <= 0 || info.channels <= 0) {
        error = "the WAV format chunk is missing or invalid";
        return std::nullopt;
      }
      // A writer that stopped early leaves a size larger than the file; play what is there.
      std::uint64_t available = std::min<std::uint64_t>(size, fileSize - body);
      info.lengthSeconds = static_cast<double>(available) / byteRate;
      return info;
    }
    at = body + size + (size & 1);  // chunks are padded to even sizes
  }
  error = "the WAV file has no sound data";
  return std::nullopt;
}

// An Ogg page is at most 65307 bytes: the identification header lies in the first,
// the final granule position in the last.
constexpr std::size_t kOggWindow = 65536 + 16;

std::optional<AudioFileInfo> ReadOgg(std::ifstream& f, std::uint64_t fileSize, std::string& error) {
  static const unsigned char kVorbisId[] = {0x01, 'v', 'o', 'r', 'b', 'i', 's'};
  auto head = ReadAt(f, 0, kOggWindow);
  auto id = std::search(head.begin(), head.end(), std::begin(kVorbisId), std::end(kVorbisId));
  if (id == head.end() || static_cast<std::size_t>(head.end() - id) < 16) {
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
  std::uint64_t tailStart = fileSize > kOggWindow ? fileSize - kOggWindow : 0;
  auto b = ReadAt(f, tailStart, static_cast<std::size_t>(fileSize - tailStart));
  if (b.size() >= 14)
    for (std::size_t at = b.size() - 14;; --at) {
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
  f.seekg(0, std::ios::end);
  const auto fileSize = static_cast<std::uint64_t>(std::max<std::streamoff>(0, f.tellg()));
  auto bytes = ReadAt(f, 0, 12);
  if (bytes.size() >= 12 && std::memcmp(bytes.data(), "RIFF", 4) == 0 && std::memcmp(&bytes[8], "WAVE", 4) == 0)
    return ReadWav(f, fileSize, error);
  if (fileSize >= 27 && std::memcmp(bytes.data(), "OggS", 4) == 0) return ReadOgg(f, fileSize, error);
  error = "not a WAV or Ogg Vorbis file";
  return std::nullopt;
}

}  // namespace rb
