// The ball's remote tuning ("PlayerConfig") parsed from the input. A tuning that reads
// must write back as text that reads again, as the game's own default does.
#include <cstdlib>

#include "ball/player_setting.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  rb::fuzz::QuietLog();
  std::string error;
  auto setting = rb::PlayerSetting::Parse(rb::fuzz::AsText(data, size), &error);
  if (!setting) return 0;
  auto again = rb::PlayerSetting::Parse(setting->ToJson(), &error);
  if (!again || again->ToJson() != setting->ToJson()) std::abort();
  return 0;
}
