/*
 * Starts one SDL_mixer decode in the constructor and collects its result through a future exactly
 * once, with _ready recording that the future is spent.
 */
#include "platform/audio/background_chunk.h"

#include <SDL_mixer.h>

#include <chrono>

#include "platform/base/log.h"

namespace rb {

namespace {
#ifdef __EMSCRIPTEN__
constexpr auto kPolicy = std::launch::deferred;  // a page has no threads: decoded on first use
#else
constexpr auto kPolicy = std::launch::async;
#endif
}  // namespace

BackgroundChunk::BackgroundChunk(std::filesystem::path file, std::string resourcePath)
    : _file(std::move(file)), _resourcePath(std::move(resourcePath)) {
  _decoding = std::async(kPolicy, [path = _file.string()] {
    Result result;
    result.chunk = Mix_LoadWAV(path.c_str());
    if (!result.chunk) result.error = Mix_GetError();
    return result;
  });
}

BackgroundChunk::~BackgroundChunk() {
  // A future gives its result only once, so this is skipped after Ready() took it; otherwise it
  // waits for the worker.
  if (!_ready) _result = _decoding.get();
  if (_result.chunk) Mix_FreeChunk(_result.chunk);
}

bool BackgroundChunk::Ready() {
  if (_ready) return true;
  // A deferred future reports deferred, not timeout, so get() below then decodes on the calling
  // thread.
  if (_decoding.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) return false;
  _result = _decoding.get();
  _ready = true;
  if (!_result.chunk)
    Log::Error("cannot load sound \"" + _resourcePath + "\" from " + _file.string() + ": " + _result.error +
               "; it stays silent");
  return true;
}

}  // namespace rb
