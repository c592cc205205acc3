#include "platform/base/data_directory.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace rb {
namespace {

std::filesystem::path HomeDirectory() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir) return entry->pw_dir;
  // No home at all (a bare container): keep the data beside the working directory.
  return std::filesystem::current_path();
}

}  // namespace

std::filesystem::path DefaultDataDirectory() {
#ifdef __EMSCRIPTEN__
  // The page mounts the browser's stored files here and writes them back.
  return "/save";
#endif
  // Relative values are to be ignored, as the XDG base directory rules say.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
    std::filesystem::path base(xdg);
    if (base.is_absolute()) return base / "rollbound";
  }
  return HomeDirectory() / ".local" / "share" / "rollbound";
}

bool EnsureDirectory(const std::filesystem::path& directory, std::string* error) {
  std::error_code ec;
  if (std::filesystem::is_directory(directory, ec)) return true;
  std::filesystem::create_directories(directory, ec);
  if (!ec && std::filesystem::is_directory(directory, ec)) return true;
  if (error) {
    *error = "cannot create the data directory " + directory.string() + ": " +
             (ec ? ec.message() : std::string("a file is in the way"));
  }
  return false;
}

}  // namespace rb
