// Checks the sounds the build synthesises into the generated resource folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <vorbis/vorbisfile.h>

#include "clip_catalog.h"

namespace rb {
namespace {

struct Clip {
  std::string error;
  std::vector<std::int16_t> samples;
  double seconds() const { return static_cast<double>(samples.size()) / 22050; }
};

// Decodes the whole file: Ogg Vorbis, mono 22050 Hz, as the synthesiser promises.
Clip ReadClip(const std::filesystem::path& file) {
  Clip clip;
  OggVorbis_File vf;
  if (ov_fopen(file.string().c_str(), &vf) != 0) {
    clip.error = "missing or not Ogg Vorbis";
    return clip;
  }
  const vorbis_info* info = ov_info(&vf, -1);
  if (!info || info->channels != 1 || info->rate != 22050) clip.error = "not mono 22050 Hz";
  char buffer[4096];
  int section = 0;
  for (long got; clip.error.empty() && (got = ov_read(&vf, buffer, sizeof buffer, 0, 2, 1, &section)) != 0;) {
    if (got < 0) {
      clip.error = "corrupt stream";
      break;
    }
    for (long i = 0; i + 1 < got; i += 2) {
      std::int16_t v;
      std::memcpy(&v, buffer + i, 2);
      clip.samples.push_back(v);
    }
  }
  ov_clear(&vf);
  return clip;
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

void ExpectAudibleAndUnclipped(const Clip& wav, const std::string& name) {
  int peak = 0;
  for (auto x : wav.samples) peak = std::max(peak, std::abs(static_cast<int>(x)));
  EXPECT_GT(peak, 8000) << name << " is nearly silent";
  EXPECT_LT(peak, 32767) << name << " clips";
}

TEST(GeneratedAudio, EffectsAreShortDistinctAndStartAndEndSilent) {
  std::map<std::vector<std::int16_t>, std::string> seen;
  for (const char* name : kEffects) {
    Clip wav = ReadClip(kAudios / (std::string(name) + ".ogg"));
    ASSERT_EQ(wav.error, "") << name;
    EXPECT_GE(wav.seconds(), 0.05) << name;
    EXPECT_LE(wav.seconds(), 3.0) << name;
    ExpectAudibleAndUnclipped(wav, name);
    // A sound that starts or stops away from zero clicks. The codec smears an attack
    // a few samples early, to about -30 dB at worst: still no click.
    EXPECT_LE(std::abs(wav.samples.front()), 1000) << name;
    EXPECT_LE(std::abs(wav.samples.back()), 1000) << name;
    auto [it, fresh] = seen.emplace(wav.samples, name);
    EXPECT_TRUE(fresh) << name << " is the same sound as " << it->second;
  }
}

TEST(GeneratedAudio, MusicLoopsSeamlesslyForAtLeastThirtySeconds) {
  for (const char* name : kMusic) {
    Clip wav = ReadClip(kAudios / (std::string(name) + ".ogg"));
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

// Compression must not change a length: the game times loops and waits by them.
TEST(GeneratedAudio, DecodesToExactlyTheSynthesisedSampleCount) {
  for (const auto& recipe : synth::Clips()) {
    Clip clip = ReadClip(kAudios / (recipe.name + ".ogg"));
    ASSERT_EQ(clip.error, "") << recipe.name;
    synth::Samples made = recipe.make();
    EXPECT_EQ(clip.samples.size(), made.size()) << recipe.name;
    if (recipe.music || made.empty()) continue;
    // Before coding, an effect starts and stops at rest.
    EXPECT_LE(std::abs(made.front()), 300.0f / 32767) << recipe.name;
    EXPECT_LE(std::abs(made.back()), 300.0f / 32767) << recipe.name;
  }
}

}  // namespace
}  // namespace rb
