#include "app/content_roots.h"

namespace rb {

std::vector<std::filesystem::path> ContentRoots(const std::string& contentDir) {
  return {contentDir.empty() ? std::filesystem::path(RB_CONTENT_DIR) : std::filesystem::path(contentDir),
          std::filesystem::path(RB_GENERATED_DIR)};
}

}  // namespace rb
