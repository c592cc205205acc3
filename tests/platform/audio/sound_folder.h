/*
 * Builds real sound files on disk for one test. Construction empties and creates the folder,
 * WriteWav assembles a WAV in memory with Put16 and Put32 and passes it to WriteFile, and
 * destruction deletes the whole tree.
 */
#pragma once

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

namespace rb::test {

// A throw-away resource root holding sound files written by the test.
class SoundFolder {
 public:
  SoundFolder() {
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    // Process id, suite and test name keep parallel test runs apart. It needs a running test, and
    // a second instance in the same test would get, and empty, the same folder.
    root = std::filesystem::path(testing::TempDir()) /
           ("rb_audio_" + std::to_string(getpid()) + "_" + info->test_suite_name() + "_" + info->name());
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "Audios");
  }
  ~SoundFolder() { std::filesystem::remove_all(root); }

  // A silent 16-bit mono PCM WAV of the given length at 22050 Hz.
  std::filesystem::path WriteWav(const std::string& resourcePath, double seconds) {
    // Samples are truncated to a whole number before doubling, so the size stays even: 0.5 s gives
    // 11025 samples, 22050 bytes.
    auto dataBytes = static_cast<std::uint32_t>(seconds * 22050) * 2;
    std::string b = "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 44 header bytes less 8 is 36.
    Put32(b, 36 + dataBytes);
    b += "WAVEfmt ";
    Put32(b, 16);
    Put16(b, 1);
    Put16(b, 1);
    Put32(b, 22050);
    Put32(b, 44100);
    Put16(b, 2);
    Put16(b, 16);
    b += "data";
    Put32(b, dataBytes);
    b.append(dataBytes, '\0');
    return WriteFile(resourcePath + ".wav", b);
  }

  std::filesystem::path WriteFile(const std::string& relative, const std::string& bytes) {
    auto file = root / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
  }

  static void Put16(std::string& b, std::uint16_t v) {
    b += static_cast<char>(v & 0xff);
    b += static_cast<char>(v >> 8);
  }
  // Low byte first, as WAV wants: 22050 (0x5622) becomes 22 56 00 00.
  static void Put32(std::string& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b += static_cast<char>((v >> (8 * i)) & 0xff);
  }

  std::filesystem::path root;
};

}  // namespace rb::test
