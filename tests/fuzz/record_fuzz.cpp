// A world, skin or item record read from the input through the resources, as the menus
// and the shop load them.
#include "fuzz/fuzz_input.h"
#include "platform/base/scratch_directory.h"
#include "platform/scene/resources.h"
#include "progress/ball_data.h"
#include "progress/item.h"
#include "progress/world.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const rb::testing::ScratchDirectory folder;
  std::filesystem::create_directories(folder / "Fuzz");
  folder.WriteFile("Fuzz/Input.json", std::string(rb::fuzz::AsText(data, size)));
  rb::fuzz::QuietLog();
  rb::Resources resources({folder.Path(), RB_CONTENT_DIR});
  std::vector<rb::JsonError> errors;
  if (auto world = resources.Record<rb::World>("Fuzz/Input", &errors)) (void)world->StarMax();
  (void)resources.Record<rb::BallData>("Fuzz/Input", &errors);
  (void)resources.Record<rb::Item>("Fuzz/Input", &errors);
  for (const auto& e : errors) (void)e.ToString();
  return 0;
}
