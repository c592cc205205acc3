#pragma once

#include <string>

namespace rb {

// A player's level is named by its id: the file <data dir>/levels/<id>.json. Ids are
// 1 to 48 lowercase letters, digits, '-' and '_', starting with a letter or digit, so
// an id can never name a folder, climb out of the levels folder or hide a file.
constexpr std::size_t kMaxLevelIdLength = 48;
bool IsSafeLevelId(const std::string& id);

// An id made from a level's name ("My First Level!" -> "my-first-level"); "level" when the
// name keeps no letter or digit.
std::string LevelIdFromName(const std::string& name);

}  // namespace rb
