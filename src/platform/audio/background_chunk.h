#pragma once

#include <filesystem>
#include <future>
#include <string>

struct Mix_Chunk;

namespace rb {

// A sound file that SDL_mixer decodes on a worker thread, so the first use of a long
// track costs the frame nothing (a browser page, which has no threads, decodes it at the
// first Ready()). Ready() never blocks on a worker; a failed decode is logged once,
// naming the clip and the file. The chunk is freed with this object, once the decode
// is over, so it must go while the mixer is open.
class BackgroundChunk {
 public:
  BackgroundChunk(std::filesystem::path file, std::string resourcePath);
  ~BackgroundChunk();
  BackgroundChunk(const BackgroundChunk&) = delete;
  BackgroundChunk& operator=(const BackgroundChunk&) = delete;

  // True once decoding is over, with a chunk or without one.
  bool Ready();
  // Null while decoding or when it failed.
  Mix_Chunk* chunk() const { return _result.chunk; }

 private:
  struct Result {
    Mix_Chunk* chunk = nullptr;
    std::string error;
  };

  std::filesystem::path _file;
  std::string _resourcePath;
  std::future<Result> _decoding;
  Result _result;
  bool _ready = false;
};

}  // namespace rb
