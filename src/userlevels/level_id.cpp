/*
 * Decides which strings may serve as level ids and turns free-form names into ids that pass; both
 * functions share one character test.
 */
#include "userlevels/level_id.h"

namespace rb {

namespace {
bool IsIdStart(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }
}  // namespace

bool IsSafeLevelId(const std::string& id) {
  if (id.empty() || id.size() > kMaxLevelIdLength || !IsIdStart(id.front())) return false;
  for (char c : id)
    if (!IsIdStart(c) && c != '-' && c != '_') return false;
  return true;
}

std::string LevelIdFromName(const std::string& name) {
  std::string id;
  for (char c : name) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    // Each run of other characters becomes one dash, and leading ones vanish: "A  b!" gives "a-b-"
    // before the trim below.
    if (IsIdStart(c)) id += c;
    else if (!id.empty() && id.back() != '-') id += '-';
    if (id.size() == kMaxLevelIdLength) break;
  }
  while (!id.empty() && id.back() == '-') id.pop_back();
  return id.empty() ? "level" : id;
}

}  // namespace rb
