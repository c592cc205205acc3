// A template read from the input, opened as the scene of a headless run that sees the
// shipped content beside it (so it may name the shipped templates), run for a few
// frames and ended with the run report; then checked as --validate checks it.
#include <filesystem>
#include <iostream>
#include <sstream>

#include "app/command_line.h"
#include "app/register_app_components.h"
#include "app/runner.h"
#include "fuzz/fuzz_input.h"
#include "platform/base/scratch_directory.h"
#include "platform/engine/engine.h"
#include "platform/scene/resources.h"

namespace {

// A content folder: the input as Fuzz/Input.json, the shipped content linked beside it.
const rb::testing::ScratchDirectory& ContentFolder() {
  static const rb::testing::ScratchDirectory folder;
  static const bool linked = [] {
    for (const auto& entry : std::filesystem::directory_iterator(RB_CONTENT_DIR))
      std::filesystem::create_symlink(entry.path(), folder / entry.path().filename().string());
    return std::filesystem::create_directories(folder / "Fuzz");
  }();
  (void)linked;
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  rb::fuzz::QuietLog();
  const auto& folder = ContentFolder();
  folder.WriteFile("Fuzz/Input.json", std::string(rb::fuzz::AsText(data, size)));
  // The run's report line and its complaints are not wanted, only that they are written.
  std::ostringstream out;
  std::ostringstream err;
  auto* oldOut = std::cout.rdbuf(out.rdbuf());
  auto* oldErr = std::cerr.rdbuf(err.rdbuf());
  {
    rb::CommandLine cl;
    cl.headless = true;
    cl.contentDir = folder.Path().string();
    cl.scene = "Fuzz/Input";
    cl.frames = 3;
    rb::Runner runner(cl);
    if (runner.Start()) (void)runner.Run();
  }
  {
    rb::RegisterAppComponents();
    rb::EngineOptions options;
    options.contentRoots = {folder / "Fuzz"};
    rb::Engine engine(options);
    (void)engine.resources().ValidateAll();
  }
  std::cout.rdbuf(oldOut);
  std::cerr.rdbuf(oldErr);
  return 0;
}
