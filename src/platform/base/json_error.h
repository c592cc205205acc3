#pragma once

#include <string>

namespace rb {

// A content error: the file, the JSON path inside it ("children[0].components[1]._delay",
// empty for the whole file) and what was expected.
struct JsonError {
  std::string file;
  std::string path;
  std::string message;

  // "file: path: message", leaving out the parts that are empty.
  std::string ToString() const;
};

}  // namespace rb
