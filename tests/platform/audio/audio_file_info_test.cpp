/*
 * Checks how ReadAudioFileInfo works out rate, channels and length from WAV and Ogg Vorbis files
 * written to a test folder. The sounds are made by hand or by SoundFolder, so the right answers
 * are known exactly. Failures must return nothing, and for unreadable contents also give a reason
 * in the error string.
 */
#include "platform/audio/audio_file_info.h"

#include <gtest/gtest.h>

#include "sound_folder.h"

namespace rb {
namespace {

using test::SoundFolder;

TEST(AudioFileInfo, ReadsWavLengthFromItsHeader) {
  SoundFolder folder;
  std::string error;
  auto info = ReadAudioFileInfo(folder.WriteWav("Audios/half", 0.5), error);
  ASSERT_TRUE(info) << error;
  EXPECT_EQ(info->sampleRate, 22050);
  EXPECT_EQ(info->channels, 1);
  EXPECT_NEAR(info->lengthSeconds, 0.5, 1e-4);
}

TEST(AudioFileInfo, TruncatedWavCountsOnlyTheDataPresent) {
  SoundFolder folder;
  auto file = folder.WriteWav("Audios/cut", 1.0);
  // Keeps the 44 header bytes and 22050 bytes of samples. At 22050 Hz, mono, 2 bytes a sample, one
  // second takes 44100 bytes, so 0.5 s remains although the header still declares 1 s.
  std::filesystem::resize_file(file, 44 + 22050);  // half of the declared data
  std::string error;
  auto info = ReadAudioFileInfo(file, error);
  ASSERT_TRUE(info) << error;
  EXPECT_NEAR(info->lengthSeconds, 0.5, 1e-4);
}

// Builds only the header fields that the length needs, with no coded audio between them. The
// length is the last page's granule position divided by the sample rate: 44100 / 44100 = 1 s.
TEST(AudioFileInfo, ReadsOggVorbisLengthFromTheLastPage) {
  // Identification header on the first page, granule 44100 on the last: 1 s at 44.1 kHz.
  std::string page = "OggS";
  page += std::string(2, '\0');
  page += std::string(8, '\0');
  page += std::string(13, '\0');
  // The zeros before this fill the rest of the 27-byte page header, so the packet starts where a
  // reader expects it.
  page += "\x01vorbis";
  SoundFolder::Put32(page, 0);
  // The channel count, followed by the sample rate.
  page += '\x02';
  SoundFolder::Put32(page, 44100);
  page += std::string(12, '\0');
  std::string last = "OggS";
  last += std::string(2, '\0');
  // The granule position takes 64 bits, low half first, hence the zero written after it.
  SoundFolder::Put32(last, 44100);
  SoundFolder::Put32(last, 0);
  last += std::string(20, '\0');
  SoundFolder folder;
  // Short, and long enough that its ends are far apart (only the ends are read).
  for (std::size_t middle : {std::size_t{0}, std::size_t{300000}}) {
    std::string error;
    auto info = ReadAudioFileInfo(folder.WriteFile("Audios/tone.ogg", page + std::string(middle, '\x55') + last), error);
    ASSERT_TRUE(info) << middle << ": " << error;
    EXPECT_EQ(info->channels, 2);
    EXPECT_NEAR(info->lengthSeconds, 1.0, 1e-9) << middle;
  }
}

TEST(AudioFileInfo, RejectsFilesThatAreNotSound) {
  SoundFolder folder;
  struct Case {
    const char* what;
    // A std::string rather than a C string, because some cases contain zero bytes and need an
    // explicit length.
    std::string bytes;
  };
  const Case cases[] = {
      {"empty", ""},
      {"text", "this is not a sound file at all"},
      {"riff without data", std::string("RIFF\x04\0\0\0WAVE", 12)},
      {"ogg without vorbis", "OggS" + std::string(40, '\0')},
  };
  for (const auto& c : cases) {
    // Fresh for each case, so a message left by an earlier one cannot satisfy the check.
    std::string error;
    EXPECT_FALSE(ReadAudioFileInfo(folder.WriteFile("Audios/bad", c.bytes), error)) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
  }
  std::string error;
  EXPECT_FALSE(ReadAudioFileInfo(folder.root / "Audios/none.wav", error));
}

}  // namespace
}  // namespace rb
