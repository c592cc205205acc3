// Writes every game sound into the folder given on the command line: Ogg Vorbis where
// the encoder is built in, else WAV.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "clip_catalog.h"
#include "wav_writer.h"
#ifdef RB_SYNTH_OGG
#include "ogg_writer.h"
#endif

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_DIR\n", argv[0]);
    return 2;
  }
  std::filesystem::path dir = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) {
    std::fprintf(stderr, "audio_synth: cannot create %s: %s\n", dir.string().c_str(), ec.message().c_str());
    return 1;
  }
  for (const auto& clip : rb::synth::Clips()) {
    std::string error;
#ifdef RB_SYNTH_OGG
    // The game looks for .wav first: an older build's file would hide the new one.
    std::filesystem::remove(dir / (clip.name + ".wav"), ec);
    bool written = rb::synth::WriteOgg(dir / (clip.name + ".ogg"), clip.make(), error);
#else
    bool written = rb::synth::WriteWav(dir / (clip.name + ".wav"), clip.make(), error);
#endif
    if (!written) {
      std::fprintf(stderr, "audio_synth: %s\n", error.c_str());
      return 1;
    }
  }
  return 0;
}
