// The settings file of the data folder read from the input, then every setting it holds
// read as each type the game asks for, and the whole described for the debug log.
#include "fuzz/fuzz_input.h"
#include "platform/base/scratch_directory.h"
#include "platform/base/json_io.h"
#include "platform/base/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const rb::testing::ScratchDirectory folder;
  auto text = rb::fuzz::AsText(data, size);
  folder.WriteFile(rb::Settings::kFileName, std::string(text));
  rb::fuzz::QuietLog();
  rb::Settings settings;
  std::string error;
  if (settings.LoadFile(folder / rb::Settings::kFileName, &error)) {
    std::string ignored;
    auto parsed = rb::ParseJson(text, &ignored);
    if (parsed && parsed->is_object())
      for (const auto& [key, value] : parsed->items()) {
        (void)settings.GetString(key, "");
        (void)settings.GetInt(key, 0);
        (void)settings.GetDouble(key, 0);
        (void)settings.GetBool(key, false);
      }
    (void)settings.Describe();
  }
  return 0;
}
