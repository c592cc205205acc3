// A script (--script) parsed from the input.
#include "app/script.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  rb::Script script;
  std::string error;
  if (!script.Parse(std::string(rb::fuzz::AsText(data, size)), "fuzz.json", error)) return 0;
  (void)script.HasStep(rb::ScriptStep::Kind::Screenshot);
  return 0;
}
