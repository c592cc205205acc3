/*
 * Picks the content and generated folders: the build's own paths first, then an installed share
 * folder if one exists, then the caller's content folder over either.
 */
#include "app/content_roots.h"

#include <system_error>

namespace rb {

namespace fs = std::filesystem;

fs::path ExecutablePath() {
  std::error_code ec;
  fs::path self = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path() : self;
}

std::vector<fs::path> ContentRoots(const std::string& contentDir, const fs::path& executable) {
  fs::path content = RB_CONTENT_DIR;
  fs::path generated = RB_GENERATED_DIR;
  std::error_code ec;
  if (!executable.empty()) {
    // /usr/bin/rollbound leads to /usr/share/rollbound.
    fs::path share = executable.parent_path().parent_path() / "share" / "rollbound";
    if (fs::is_directory(share / "content", ec)) {
      content = share / "content";
      generated = share / "generated";
    }
  }
  // Replaces the content folder only; generated files still come from the place chosen above.
  if (!contentDir.empty()) content = contentDir;
  return {content, generated};
}

std::vector<fs::path> ContentRoots(const std::string& contentDir) {
  return ContentRoots(contentDir, ExecutablePath());
}

}  // namespace rb
