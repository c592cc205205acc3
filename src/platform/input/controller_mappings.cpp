/*
 * Hands a pad description file to SDL if there is one, logs the outcome and returns the count.
 */
#include "platform/input/controller_mappings.h"

#include <SDL.h>

#include <string>
#include <system_error>

#include "platform/base/log.h"

namespace rb {

int LoadControllerMappings(const std::filesystem::path& file) {
  std::error_code ec;
  // The error_code overload does not throw: a path that cannot be examined, like a directory,
  // counts as no file and returns 0.
  if (!std::filesystem::is_regular_file(file, ec)) return 0;
  int added = SDL_GameControllerAddMappingsFromFile(file.string().c_str());
  if (added < 0) {
    Log::Error("input: " + file.string() + ": cannot read the pad descriptions (" + SDL_GetError() +
               "); the built-in ones stay in use");
    return -1;
  }
  Log::Info("input: " + file.string() + ": " + std::to_string(added) + " pad descriptions added");
  return added;
}

}  // namespace rb
