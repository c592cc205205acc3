/*
 * Replaces a file's contents with the given bytes, in binary mode so line endings stay untouched;
 * error is set only on failure.
 */
#include "file_output.h"

#include <fstream>

namespace rb::synth {

bool WriteFileBytes(const std::filesystem::path& file, const std::string& bytes, std::string& error) {
  std::ofstream f(file, std::ios::binary | std::ios::trunc);
  if (!f || !f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
    error = "cannot write " + file.string();
    return false;
  }
  return true;
}

}  // namespace rb::synth
