#pragma once

#include <string>

namespace rb {

// A level run's seconds as the player reads them: "0:42", "12:05".
std::string FormatRunTime(int seconds);

}  // namespace rb
