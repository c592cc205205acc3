// Writes every game sound as a WAV file into the folder given on the command line.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "clip_catalog.h"
#include "wav_writer.h"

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
    if (!rb::synth::WriteWav(dir / (clip.name + ".wav"), clip.make(), error)) {
      std::fprintf(stderr, "audio_synth: %s\n", error.c_str());
      return 1;
    }
  }
  return 0;
}
