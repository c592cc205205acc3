// A replay file (--replay, or a script's replay step) read from the input.
#include "app/replay.h"
#include "fuzz/fuzz_input.h"
#include "platform/base/scratch_directory.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const rb::testing::ScratchDirectory folder;
  folder.WriteFile("replay.json", std::string(rb::fuzz::AsText(data, size)));
  rb::Replay replay;
  std::string error;
  if (!replay.Load((folder / "replay.json").string(), error)) return 0;
  // Every frame that has changes is looked up, as a run feeds them.
  for (const auto& change : replay.changes()) (void)replay.ChangesAt(change.frame);
  (void)replay.LastFrame();
  return 0;
}
