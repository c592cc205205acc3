#pragma once

#include <string>
#include <vector>

namespace rb {

// The settings the game reads, sorted. A key outside this list would be stored and never
// read, so --set refuses it: a misspelt key must not pass for a working one.
const std::vector<std::string>& KnownSettingKeys();

bool IsKnownSettingKey(const std::string& key);

}  // namespace rb
