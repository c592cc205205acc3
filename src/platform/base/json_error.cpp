/*
 * Formats content errors as text and merges repeats, with file, path and message together as the
 * key.
 */
#include "platform/base/json_error.h"

#include <map>
#include <tuple>

namespace rb {

std::string JsonError::ToString() const {
  std::string out = file;
  if (!path.empty()) out += (out.empty() ? "" : ": ") + path;
  if (!message.empty()) out += (out.empty() ? "" : ": ") + message;
  if (count > 1) out += " (" + std::to_string(count) + " times)";
  return out;
}

std::vector<JsonError> DistinctErrors(const std::vector<JsonError>& errors) {
  std::vector<JsonError> out;
  std::map<std::tuple<std::string, std::string, std::string>, std::size_t> index;
  for (const auto& e : errors) {
    // out.size() is the place a new error is about to take; a known key keeps its old index, and
    // counts of 2 and 3 merge into 5.
    auto [it, added] = index.try_emplace({e.file, e.path, e.message}, out.size());
    if (added) out.push_back(e);
    else out[it->second].count += e.count;
  }
  return out;
}

}  // namespace rb
