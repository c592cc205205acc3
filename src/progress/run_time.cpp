/*
 * Formats seconds as minutes and two-digit seconds: 65 gives "1:05", 3600 gives "60:00", and
 * negatives give "0:00".
 */
#include "progress/run_time.h"

#include <algorithm>

namespace rb {

std::string FormatRunTime(int seconds) {
  seconds = std::max(seconds, 0);
  std::string ss = std::to_string(seconds % 60);
  return std::to_string(seconds / 60) + ":" + (ss.size() < 2 ? "0" + ss : ss);
}

}  // namespace rb
