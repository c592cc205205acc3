#pragma once

#include <string>

namespace rb {

// The world menu's countdown from a world's TimeCool text ("hh:mm:ss" or
// "d.hh:mm:ss"): minutes and seconds ("09:59") while under an hour, the whole
// text from an hour on, and "00:00" when nothing remains or the text is not a time.
std::string CoolDownClockText(const std::string& timeCool);

}  // namespace rb
