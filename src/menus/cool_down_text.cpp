#include "menus/cool_down_text.h"

#include <cctype>

namespace rb {

namespace {

// "hh:mm:ss" with two digits each, minutes and seconds below 60.
bool IsClockText(const std::string& text) {
  if (text.size() != 8 || text[2] != ':' || text[5] != ':') return false;
  for (int i : {0, 1, 3, 4, 6, 7})
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
  return text[3] < '6' && text[6] < '6';
}

}  // namespace

std::string CoolDownClockText(const std::string& timeCool) {
  if (IsClockText(timeCool)) return timeCool.compare(0, 2, "00") == 0 ? timeCool.substr(3) : timeCool;
  // A day or more: "1.02:03:04"; shown whole rather than cut to minutes.
  auto dot = timeCool.find('.');
  if (dot != std::string::npos && dot > 0 && IsClockText(timeCool.substr(dot + 1))) {
    for (std::size_t i = 0; i < dot; ++i)
      if (!std::isdigit(static_cast<unsigned char>(timeCool[i]))) return "00:00";
    return timeCool;
  }
  return "00:00";
}

}  // namespace rb
