// Checks the sounds the build synthesises into the generated resource folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace rb {
namespace {

struct Wav {
  std::string error;
  std::vector<std::int16_t> samples;
  double seconds() const { return static_cast<double>(samples.size()) / 22050; }
};

std::uint32_t Le32(const unsigned char* p) { return p[0] | p[1] << 8 | p[2] << 16 | static_cast<std::uint32_t>(p[3]) << 24; }
std::uint16_t Le16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

// Reads the exact layout the synthesiser promises: 44-byte header, PCM 16-bit mono 22050 Hz.
Wav ReadWav(const std::filesystem::path& file) {
  Wav wav;
  std::ifstream f(file, std::ios::binary);
  if (!f) {
    wav.error = "missing";
    return wav;
  }
  std::vector<unsigned char> b((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  if (b.size() < 44 || std::memcmp(b.data(), "RIFF", 4) || std::memcmp(&b[8], "WAVEfmt ", 8) ||
      std::memcmp(&b[36], "data", 4)) {
    wav.error = "not a canonical WAV";
    return wav;
  }
  if (Le32(&b[4]) != b.size() - 8 || Le32(&b[40]) != b.size() - 44) wav.error = "chunk sizes disagree with the file";
  if (Le16(&b[20]) != 1 || Le16(&b[22]) != 1 || Le32(&b[24]) != 22050 || Le16(&b[34]) != 16)
    wav.error = "not PCM 16-bit mono 22050 Hz";
  if (!wav.error.empty()) return wav;
  wav.samples.resize((b.size() - 44) / 2);
  for (std::size_t i = 0; i < wav.samples.size(); ++i)
    wav.samples[i] = static_cast<std::int16_t>(Le16(&b[44 + 2 * i]));
  return wav;
}

double Rms(const std::vector<std::int16_t>& s, std::size_t from, std::size_t count) {
  double sum = 0;
  for (std::size_t i = from; i < from + count; ++i) sum += static_cast<double>(s[i]) * s[i];
  return std::sqrt(sum / static_cast<double>(count));
}

const std::filesystem::path kAudios = std::filesystem::path(RB_GENERATED_DIR) / "Audios";

// Every clip the sound manager plays by name.
const char* const kEffects[] = {
    "sfx_click_btn",   "sfx_start_btn", "sfx_win",           "sfx_lose",         "sfx_revive",
    "sfx_coin",        "sfx_coin2",     "sfx_get_star",      "sfx_get_key",      "sfx_open_door",
    "sfx_destination", "sfx_check_point", "sfx_hurt",        "sfx_drop_water",   "sfx_kill_enemy",
    "sfx_teleport",    "sfx_pick_player", "sfx_unlock_new_player", "sfx_unlock_fail", "sfx_stone_roll",
    "sfx_rope_snap",
    "sfx_lever",
};
const char* const kMusic[] = {"sfx_music_menu", "sfx_music_gameplay"};

void ExpectAudibleAndUnclipped(const Wav& wav, const std::string& name) {
  int peak = 0;
  for (auto x : wav.samples) peak = std::max(peak, std::abs(static_cast<int>(x)));
  EXPECT_GT(peak, 8000) << name << " is nearly silent";
  EXPECT_LT(peak, 32767) << name << " clips";
}

TEST(GeneratedAudio, EffectsAreShortDistinctAndStartAndEndSilent) {
  std::map<std::vector<std::int16_t>, std::string> seen;
  for (const char* name : kEffects) {
    Wav wav = ReadWav(kAudios / (std::string(name) + ".wav"));
    ASSERT_EQ(wav.error, "") << name;
    EXPECT_GE(wav.seconds(), 0.05) << name;
    EXPECT_LE(wav.seconds(), 3.0) << name;
    ExpectAudibleAndUnclipped(wav, name);
    // A sound that starts or stops away from zero clicks.
    EXPECT_LE(std::abs(wav.samples.front()), 300) << name;
    EXPECT_LE(std::abs(wav.samples.back()), 300) << name;
    auto [it, fresh] = seen.emplace(wav.samples, name);
    EXPECT_TRUE(fresh) << name << " is the same sound as " << it->second;
  }
}

TEST(GeneratedAudio, MusicLoopsSeamlesslyForAtLeastThirtySeconds) {
  for (const char* name : kMusic) {
    Wav wav = ReadWav(kAudios / (std::string(name) + ".wav"));
    ASSERT_EQ(wav.error, "") << name;
    EXPECT_GE(wav.seconds(), 30.0) << name;
    ExpectAudibleAndUnclipped(wav, name);
    const auto& s = wav.samples;
    // The jump from the last sample back to the first is no bigger than any step inside the track.
    int largestStep = 0;
    for (std::size_t i = 1; i < s.size(); ++i) largestStep = std::max(largestStep, std::abs(s[i] - s[i - 1]));
    EXPECT_LE(std::abs(s.front() - s.back()), largestStep) << name;
    // Both ends sit at a playing level: no fade-in or fade-out to dip the loop.
    const std::size_t quarter = 22050 / 4;
    double start = Rms(s, 0, quarter), end = Rms(s, s.size() - quarter, quarter), whole = Rms(s, 0, s.size());
    EXPECT_GT(start, whole / 3) << name;
    EXPECT_GT(end, whole / 3) << name;
  }
}

}  // namespace
}  // namespace rb
