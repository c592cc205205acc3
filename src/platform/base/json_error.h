#pragma once

#include <string>
#include <vector>

namespace rb {

// A content error: the file, the JSON path inside it ("children[0].components[1]._delay",
// empty for the whole file) and what was expected.
struct JsonError {
  std::string file;
  std::string path;
  std::string message;
  int count = 1;  // how many times the same error was found

  // "file: path: message", leaving out the parts that are empty, then "(N times)" when N > 1.
  std::string ToString() const;
};

// Each distinct error once, in the order first found, counting its repeats: a broken part
// used by every level is one line, not thousands.
std::vector<JsonError> DistinctErrors(const std::vector<JsonError>& errors);

}  // namespace rb
