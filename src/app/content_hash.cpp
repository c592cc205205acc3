/*
 * Folds the names and bytes of the files under each root into one 64-bit number and returns it as
 * hex text. The roots are taken in the order given, so swapping them can change the result.
 */
#include "app/content_hash.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <system_error>

namespace rb {

namespace {

struct Fnv64 {
  std::uint64_t h = 1469598103934665603ull;
  void Bytes(const char* data, std::size_t size) {
    // The cast keeps bytes above 127 from being sign-extended where char is signed, which would
    // change the hash between platforms.
    for (std::size_t i = 0; i < size; ++i) h = (h ^ static_cast<unsigned char>(data[i])) * 1099511628211ull;
  }
};

}  // namespace

std::string ContentHash(const std::vector<std::filesystem::path>& roots) {
  Fnv64 f;
  for (const auto& root : roots) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (std::filesystem::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec))
      if (it->is_regular_file(ec)) files.push_back(it->path());
    // Directory order is the file system's; the hash must not depend on it.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
      // Relative with forward slashes, so the place where the content is installed does not
      // matter.
      const std::string name = file.lexically_relative(root).generic_string();
      // The extra byte is the terminating zero, which separates name from bytes: "a" holding "bc"
      // differs from "ab" holding "c".
      f.Bytes(name.c_str(), name.size() + 1);
      std::ifstream in(file, std::ios::binary);
      // The last read usually comes up short and fails, so gcount decides whether bytes remain to
      // be hashed.
      char buffer[1 << 14];
      while (in.read(buffer, sizeof buffer) || in.gcount() > 0) f.Bytes(buffer, static_cast<std::size_t>(in.gcount()));
      f.Bytes("\0", 1);
    }
  }
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(f.h));
  return hex;
}

}  // namespace rb
